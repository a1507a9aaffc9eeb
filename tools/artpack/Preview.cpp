/*
 * Composes pictures of the game's scenes from the PNGs of a pack, so that the pieces can be judged
 * together. Scene functions only build lists in painting order; three painters draw them:
 * Stage::compose for Sprite lists, paintPlaced for Placed lists with mirrored bands, and drawScene
 * for trees of Node. Scene positions have y up and are turned into rows running down when drawn.
 * The painters share one Stage, which caches the decoded pictures and notes names it could not
 * read; such a picture is left out and the rest is still drawn. writePreviews runs the groups in
 * turn and returns those names at the end.
 */
#include "tools/artpack/Preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "tools/artpack/kit/Canvas.h"
#include "tools/artpack/kit/Design.h"
#include "tools/artpack/kit/Png.h"

namespace art {
namespace {

struct Sprite {
    // The defaults let a scene table give just image and position, in the order x, y, anchor,
    // scale, rotation. Flips and label size have no parameter and are set afterwards.
    Sprite(std::string img, double px, double py, double anchorX = 0.5, double anchorY = 0.5, double k = 1,
           double degrees = 0)
        : image(std::move(img)), x(px), y(py), ax(anchorX), ay(anchorY), scale(k), rotation(degrees) {}
    static Sprite text(std::string t, double px, double py) {
        // The empty image name is never looked up, because compose tests the label first.
        Sprite s("", px, py);
        s.label = std::move(t);
        return s;
    }
    std::string image;
    // With y up, an anchor of (0.5, 1) hangs the picture below its position and (0.5, 0) stands it
    // on top of it.
    double x = 0, y = 0;        // design position, y up
    double ax = 0.5, ay = 0.5;  // anchor
    double scale = 1;
    double rotation = 0;  // degrees, clockwise as in the game
    std::string label;    // instead of an image: system text
    double labelSize = 50;
    double flipX = 1, flipY = 1;  // -1 mirrors the sprite along that axis
};

// Holds the pack's directory and the decoded pictures for a whole run. Pointers handed out by load
// stay valid as long as the Stage, since std::map does not move its entries and nothing is erased.
class Stage {
public:
    explicit Stage(std::string packDir) : dir_(std::move(packDir)) {}

    // Returns null for a picture of width 0. The entry is cached even then, so a name is read from
    // disk, and reported missing, at most once however many scenes use it.
    const Pixels* load(const std::string& name) {
        auto it = cache_.find(name);
        if (it != cache_.end()) return it->second.width ? &it->second : nullptr;
        Pixels px;
        if (!readPng(dir_ + "/" + name, px)) missing_.push_back(name);
        return (cache_[name] = std::move(px)).width ? &cache_[name] : nullptr;
    }

    // Paints in list order, later sprites over earlier ones. Each sprite's transform goes from the
    // outside in: move to its position, turn, scale, then shift the picture so that its anchor
    // lies on the origin; turning and mirroring therefore happen about the anchor.
    void compose(const std::string& path, int w, int h, const std::vector<Sprite>& sprites) {
        Canvas out(w, h);
        cairo_t* cr = out.cr();
        for (const Sprite& s : sprites) {
            cairo_save(cr);
            // Turns y up into rows down: on a canvas 1024 high, y 983 lands 41 pixels below the
            // top.
            cairo_translate(cr, s.x, h - s.y);
            cairo_rotate(cr, s.rotation * M_PI / 180);
            cairo_scale(cr, s.scale * s.flipX, s.scale * s.flipY);
            if (!s.label.empty()) {
                drawLabel(cr, s.label, s.labelSize);
            } else if (const Pixels* px = load(s.image)) {
                // cairo paints from a surface, so the cached pixels are put on a canvas of their
                // own size first. It has to live until the paint below.
                Canvas img(px->width, px->height);
                img.putPixels(*px, 0, 0);
                // The anchor's y counts from the picture's bottom but its rows from the top, hence
                // 1 - ay: a picture 200 high with ay 0.25 starts 150 above its position.
                cairo_set_source_surface(cr, img.surface(), -s.ax * px->width, -(1 - s.ay) * px->height);
                cairo_paint(cr);
            }
            cairo_restore(cr);
        }
        writePng(path, out.pixels());
    }

    std::vector<std::string> missing() const { return missing_; }
    // Asking for a size loads the picture, so a name that cannot be read is also noted as missing;
    // its size is then 0.
    int width(const std::string& name) {
        const Pixels* p = load(name);
        return p ? p->width : 0;
    }
    int height(const std::string& name) {
        const Pixels* p = load(name);
        return p ? p->height : 0;
    }

private:
    static void drawLabel(cairo_t* cr, const std::string& text, double size) {
        // the engine's system font: white with a black shadow (2, -2)
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        // The baseline lies 0.35 of the size below the position, 17.5 at size 50, which roughly
        // centres the letters on it. The x centres the ink, taking out the left bearing.
        const double x = -e.width / 2 - e.x_bearing, y = size * 0.35;
        cairo_set_source_rgb(cr, 0, 0, 0);
        // The shadow goes first so that the white text covers it. Rows run down here, so an offset
        // of -2 with y up is +2.
        cairo_move_to(cr, x + 2, y + 2);
        cairo_show_text(cr, text.c_str());
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, text.c_str());
    }

    std::string dir_;
    std::map<std::string, Pixels> cache_;
    std::vector<std::string> missing_;
};

std::vector<Sprite> loadingScene() {
    return {{"LoadingScreen.png", 384, 512},  Sprite::text("Resources are", 384, 401),
            {"LoadingText.png", 359, 341},    {"LoadingTextDot.png", 469, 332},
            {"LoadingTextDot.png", 484, 332}, {"LoadingTextDot.png", 499, 332}};
}

// Needs the Stage because the rays are placed by the height of the play button.
std::vector<Sprite> titleScene(Stage& st) {
    std::vector<Sprite> s = {{"MS_background.png", 384, 512}, {"MS_Title1.png", 515, 983, 0.5, 1.0}};
    const double ph = st.height("MS_play-button.png");
    // The button hangs by its top from y 560, so its middle is half its height lower, and the rays
    // turn about that point. They are pushed before the button to lie behind it.
    s.push_back({"MS_rays.png", 522, 560 - ph / 2, 0.5, 0.5, 1, 20});
    s.push_back({"MS_play-button.png", 522, 560, 0.5, 1.0});
    const char* row[] = {"more-appss.png", "RateUs.png", "Sound-On.png", "share.png"};
    // The four buttons stand 105 apart, at x 398, 503, 608 and 713.
    for (int i = 0; i < 4; ++i) s.push_back({row[i], 398.0 + 105 * i, 120});
    return s;
}

std::vector<Sprite> levelScene(Stage& st) {
    std::vector<Sprite> s = {{"Levelbg.png", 384, 512}};
    // The tables t1 to t3 hold the anchor points of the three tree pictures. The anchors are at or
    // near the foot, so a position says where a tree stands and the picture rises from there.
    const double t1[][2] = {{37, 987},  {201, 908}, {522, 907}, {741, 895}, {17, 743}, {200, 751},
                            {23, 588},  {625, 670}, {529, 562}, {462, 475}, {27, 378}, {174, 342},
                            {262, 444}, {542, 316}, {731, 338}, {532, 33},  {183, 1}};
    const double t2[][2] = {{19, 988},  {204, 987}, {271, 982}, {547, 973}, {747, 947}, {175, 748}, {264, 763},
                            {502, 791}, {583, 628}, {698, 708}, {258, 659}, {60, 343},  {240, 406}, {294, 238},
                            {58, 34},   {666, 40},  {503, 290}, {499, 447}, {654, 383}, {746, 305}};
    const double t3[][2] = {{26, 927},  {228, 951}, {472, 950}, {608, 950}, {64, 667},  {244, 688}, {557, 674},
                            {739, 655}, {33, 272},  {206, 275}, {248, 11},  {544, 375}, {587, 1},   {731, 4}};
    // Paint order goes by tree picture, not by height in the scene: the t2 trees cover those of
    // t1, t3 covers both, and the level buttons come after them.
    for (const auto& p : t1) s.push_back({"LevelTree1.png", p[0], p[1], 0.8, 0.0});
    for (const auto& p : t2) s.push_back({"LevelTree2.png", p[0], p[1], 0.5, 0.0});
    for (const auto& p : t3) s.push_back({"LevelTree3.png", p[0], p[1], 0.5, 0.1});
    // Each row has a button's x and y, then the offset of its name plate in the button's own units
    // before scaling. Level 9 at (395, 905) with offset (10, -115) and scale 0.9 gets its plate at
    // (404, 801.5).
    const double lv[][4] = {{126, 210, 0, -120},  {384, 179, 0, -100}, {655, 258, 0, -90},  {416, 448, 0, -100},
                            {134, 562, 0, -90},   {359, 677, 0, -100}, {657, 536, 0, -110}, {642, 845, 0, -120},
                            {395, 905, 10, -115}, {120, 901, 0, -90}};
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i + 1);
        s.push_back({"Level" + n + ".png", lv[i][0], lv[i][1], 0.5, 0.5, 0.9});
        // the plate is the button's child: its offset is scaled with it
        s.push_back({"LevelName" + n + ".png", lv[i][0] + lv[i][2] * 0.9, lv[i][1] + lv[i][3] * 0.9, 0.5, 0.5, 0.9});
    }
    s.push_back({"home.png", 60, 964});
    (void)st;
    return s;
}

// A design of 0 leaves its panel's piece out. Without the frame there is no background and no
// button, so several figures can be laid side by side.
std::vector<Sprite> gajraScene(const int design[4], bool withFrame) {
    std::vector<Sprite> s;
    if (withFrame) s.push_back({"GV_bg.png", 384, 512});
    s.push_back({"GV_Girl.png", 302, 417});
    // Panels count from 1 and the array from 0, so panel 3 reads design[2].
    const auto item = [&](int panel, double x, double y) {
        return Sprite{"GV_Panel" + std::to_string(panel) + "_UI" + std::to_string(design[panel - 1]) + ".png", x, y};
    };
    // The order of the pushes is the layering and does not follow the panel numbers: 1, then the
    // first hair picture, 2, 4, the second hair picture, and 3 on top. Moving a line changes what
    // covers what.
    if (design[0]) s.push_back(item(1, 323, 849));
    s.push_back({"GV_hair1.png", 322, 803});
    if (design[1]) s.push_back(item(2, 323, 798));
    if (design[3]) s.push_back(item(4, 327, 400));
    s.push_back({"GV_hair2.png", 322, 803});
    if (design[2]) s.push_back(item(3, 326, 801));
    if (withFrame) {
        const double by[] = {824, 624, 424, 224};
        for (int p = 0; p < 4; ++p) s.push_back({"GV_PanelButton" + std::to_string(p + 1) + ".png", 668, by[p]});
        s.push_back({"VideoLock.png", 668, 824});
        s.push_back({"VideoLock.png", 668, 224});
        s.push_back({"setting_Menu.png", 60, 964});
        s.push_back({"setting_next.png", 708, 964});
    }
    return s;
}

// ---- groom dress-up and photo shoot (levels 9 and 10) ----------------------

// Sprites placed with the transforms of the layers that hold them: a layer's
// offset and its x scale about the design's centre line (the photo shoot's
// mirror toggle), and the tall phone's bands above and below.
struct Placed {
    std::string image;
    // Offsets and mirroring of the layers are already worked in, so paintPlaced needs to know
    // nothing of layers.
    double x = 0, y = 0;  // world design position, y up
    double sx = 1, sy = 1;
    double rotation = 0;  // degrees clockwise
    double ax = 0.5, ay = 0.5;
    double opacity = 1;
};

// The window of the scene that a picture shows and its scale. The shown width is w / k units and
// the height h / k, counted right from left and down from top.
struct Shape {
    int w, h;         // output pixels
    double band;      // scene units of mirrored background above and below
    double k = 1;     // pixels per scene unit
    double left = 0;  // scene x at the left edge
    double top = -1;  // scene y at the top edge; below 0: the band's top
};
// One pixel per unit and no band, so the window is the design frame from y 1024 down to 0.
constexpr Shape kTablet{768, 1024, 0};
// 1080 x 1920: the root is scaled 0.75 along y, so the 128-unit bands show
// 128 / 0.75 units of the background's mirror images.
constexpr Shape kTallPhone{1080, 1920, 128 / 0.75, 1080 / 768.0};
constexpr double kPhoneShift = 128;  // phonePosChange on the tall phone

// Paints the background, its mirrored copies if the shape has bands, the sprites in list order and
// at last the outlines of the boxes, which thus stay visible over the figures. An empty background
// name leaves the canvas bare behind the sprites.
void paintPlaced(Stage& st, const std::string& path, const Shape& shape, const std::string& background,
                 const std::vector<Placed>& sprites, const std::vector<std::array<double, 4>>& boxes = {}) {
    Canvas out(shape.w, shape.h);
    cairo_t* cr = out.cr();
    // For the tall phone k is 1.40625, so 1920 pixels show 1365.33 units; less the band of 170.67
    // the top edge is y 1194.67, which is 170.67 above the design's 1024.
    const double k = shape.k, top = shape.top >= 0 ? shape.top : shape.h / k - shape.band;
    const auto toPx = [&](double x, double y) {
        return std::pair<double, double>((x - shape.left) * k, (top - y) * k);
    };
    const auto draw = [&](const std::string& name, double x, double y, double sx, double sy, double deg, double ax,
                          double ay, double alpha) {
        const Pixels* px = st.load(name);
        // Returns before cairo_save, so saves and restores stay paired when a picture is missing.
        if (!px) return;
        Canvas img(px->width, px->height);
        img.putPixels(*px, 0, 0);
        const auto [X, Y] = toPx(x, y);
        cairo_save(cr);
        cairo_translate(cr, X, Y);
        cairo_rotate(cr, deg * M_PI / 180);
        cairo_scale(cr, sx * k, sy * k);
        cairo_set_source_surface(cr, img.surface(), -ax * px->width, -(1 - ay) * px->height);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    };
    if (!background.empty()) {
        draw(background, 384, 512, 1, 1, 0, 0.5, 0.5, 1);
        if (shape.band > 0) {
            // The copies are centred 1024 above and below the centre and flipped in y. For a
            // background 1024 high their edges meet its own at y 1024 and y 0, with equal rows on
            // both sides of the join.
            draw(background, 384, 512 + 1024, 1, -1, 0, 0.5, 0.5, 1);
            draw(background, 384, 512 - 1024, 1, -1, 0, 0.5, 0.5, 1);
        }
    }
    for (const Placed& p : sprites) draw(p.image, p.x, p.y, p.sx, p.sy, p.rotation, p.ax, p.ay, p.opacity);
    for (const auto& b : boxes) {  // x0, y0, x1, y1 in world units
        const auto [x0, y0] = toPx(b[0], b[1]);
        const auto [x1, y1] = toPx(b[2], b[3]);
        // The upper edge y1 has the smaller row, so it gives the corner and y0 - y1 is a positive
        // height. On the tablet a box from y 221 to 821 covers rows 203 to 803.
        cairo_rectangle(cr, x0, y1, x1 - x0, y0 - y1);
        cairo_set_source_rgba(cr, 0, 1, 1, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    writePng(path, out.pixels());
}

// The groom as the scenes build him: category 3 (z 1), the face (z 2),
// categories 1 and 2 (z 3) in his layer at (lx, ly), mirrored when flip is -1.
std::vector<Placed> groomFigure(const int wear[3], double lx, double ly, double flip = 1) {
    // Mirrors the position about the layer's centre line x 384 as well as the picture itself
    // through sx. With flip -1 a piece at x 349 goes to 419, then the layer's offset is added.
    const auto place = [&](std::string image, double x, double y) {
        return Placed{std::move(image), lx + 384 + flip * (x - 384), ly + y, flip};
    };
    std::vector<Placed> s;
    // Category 3 falls back to design 1, so the figure is never without it, while categories 1 and
    // 2 are left out at 0. The face picture changes too once category 1 is worn.
    s.push_back(place("MDV_Panel3_UI" + std::to_string(wear[2] ? wear[2] : 1) + ".png", 349, 439));
    s.push_back(place(wear[0] ? "MD_Face2.png" : "MD_Face1.png", 345, 849));
    if (wear[0]) s.push_back(place("MDV_Panel1_UI" + std::to_string(wear[0]) + ".png", 348, 915));
    if (wear[1]) s.push_back(place("MDV_Panel2_UI" + std::to_string(wear[1]) + ".png", 352, 671));
    return s;
}

// Level 9 with the item panel open on a category's page.
std::vector<Placed> groomDressup(const int wear[3], int category, int page, double shift) {
    // Pages count from 0 to 3. The shift raises the two setting buttons alone; figure, panels and
    // items stay where they are.
    std::vector<Placed> s = groomFigure(wear, 50, 0);
    // The same panel picture stands on both sides: here anchored by its left edge at x 0, further
    // down by its right edge at x 768.
    s.push_back({"SP_Panel.png", 0, 511, 1, 1, 0, 0, 0.5});
    const double by[3] = {700, 548, 360};
    for (int c = 1; c <= 3; ++c) s.push_back({"MDV_Panel_item_" + std::to_string(c) + ".png", 71, by[c - 1]});
    s.push_back({"SP_Panel.png", 768, 511, 1, 1, 0, 1, 0.5});
    // Three items to a page, so page 1 shows 4 to 6, but page 3 has just item 10.
    const int first = 3 * page + 1, last = page == 3 ? 10 : 3 * page + 3;
    const double iy[3] = {692, 512, 322};
    // the items behind the ten lock slots, locked on a first launch
    const std::vector<int> locked[3] = {{2, 4, 8}, {1, 4, 7, 10}, {2, 4, 8}};
    // Category 3 is shown with the same pictures the figure wears, reduced much further than those
    // of the other two categories.
    const double scale = category == 3 ? 0.23 : 0.8;
    for (int i = first; i <= last; ++i) {
        // The slot follows from the item's number within its page: items 1, 4, 7 and 10 take the
        // top one at y 692.
        const double y = iy[(i - 1) % 3];
        s.push_back(
            {"MDV_Panel" + std::to_string(category) + "_UI" + std::to_string(i) + ".png", 693, y, scale, scale});
        // the badge is the item's child, so it takes the item's scale (and 3.5 on category 3)
        const double k = category == 3 ? 0.23 * 3.5 : 0.8;
        const std::vector<int>& l = locked[category - 1];
        // The lock is pushed right after its item so that it lies over it. On category 3 its scale
        // comes to 0.23 * 3.5 = 0.805, nearly the 0.8 of the others.
        if (std::find(l.begin(), l.end(), i) != l.end()) s.push_back({"VideoLock.png", 693, y, k, k});
    }
    // One arrow picture, turned a quarter either way, serves both directions. The lower arrow
    // fades to 150 / 255 on the last page and the upper one on the first.
    s.push_back({"Panel_Next.png", 693, 198, 1, 1, 90, 0.5, 0.5, page == 3 ? 150 / 255.0 : 1});
    s.push_back({"Panel_Next.png", 693, 825, 1, 1, -90, 0.5, 0.5, page == 0 ? 150 / 255.0 : 1});
    s.push_back({"setting_Menu.png", 60, 964 + shift});
    s.push_back({"setting_next.png", 708, 964 + shift});
    return s;
}

// Level 10: the bride's full-length build in her body layer at (90, -50),
// the groom over her at (-120, 50), the buttons.
std::vector<Placed> photoShoot(const int wear[3], double shift, double groomFlip, double brideFlip) {
    // The bride's pieces are pushed first, then the groom's and the buttons, so he covers her
    // where they overlap. The two flips are independent.
    std::vector<Placed> s;
    const double bx = 90, by = -50;
    // Applies her layer's offset and mirrors position and picture about x 384. The scale k is for
    // the picture alone; callers pass positions that are already reduced.
    const auto bride = [&](std::string image, double x, double y, double k = 1) {
        s.push_back({std::move(image), bx + 384 + brideFlip * (x - 384), by + y, brideFlip * k, k});
    };
    bride("MV_HairBack1.png", 378, 842, 0.25);
    bride("DV_BodyLower.png", 374, 571);
    bride("DV_Dress1.png", 336, 524);
    bride("DV_up_hand.png", 368, 615);
    // her head layer: the close-up's face parts at (-8, 350), scaled 0.25 about the design centre
    const struct {
        const char* image;
        double x, y;
    } head[] = {{"MV_EyeWhitePart.png", 385, 688}, {"MV_EyeballUsed3.png", 383, 687}, {"SV_Character5.png", 380, 702},
                {"MV_EyeLine.png", 385, 691},      {"MV_EyeLash1.png", 384, 698},     {"MV_Lips4.png", 384, 549},
                {"MV_Necklace2.png", 386, 285},    {"MV_Bindi1.png", 384, 736},       {"MV_Hair2.png", 378, 464},
                {"MV_Earing3.png", 382, 554},      {"MV_Tikka1.png", 388, 867}};
    // Brings a close-up position into her full-length frame. The eye white at (385, 688) becomes
    // (376.25, 906), and the body layer at (90, -50) then puts it at (466.25, 856) when she is not
    // mirrored.
    for (const auto& h : head) bride(h.image, -8 + 384 + 0.25 * (h.x - 384), 350 + 512 + 0.25 * (h.y - 512), 0.25);
    for (const Placed& p : groomFigure(wear, -120, 50, groomFlip)) s.push_back(p);
    s.push_back({"setting_Menu.png", 60, 964 + shift});
    s.push_back({"Setting_Camera.png", 60, 864 + shift});
    s.push_back({"PhotoShoot Next.png", 708, 512});
    return s;
}

void writeGroomPreviews(Stage& st, const std::string& outDir) {
    const int wear[3] = {1, 5, 2};
    paintPlaced(st, outDir + "/preview-groom.png", kTablet, "MD_Bg.png", groomDressup(wear, 1, 0, 0));
    // The tall shape and the shift belong together: the shape uncovers the bands and the shift
    // moves the setting buttons up towards the top one.
    paintPlaced(st, outDir + "/preview-groom-phone.png", kTallPhone, "MD_Bg.png",
                groomDressup(wear, 3, 1, kPhoneShift));
    // close-ups at twice the size: head and chest, and the feet
    paintPlaced(st, outDir + "/preview-groom-zoom-head.png", Shape{640, 760, 0, 2, 238, 1024}, "MD_Bg.png",
                groomFigure(wear, 50, 0));
    // At 2 pixels to the unit this shows 320 x 560 units: x from 238 to 558 and y from 620 down to
    // 60.
    paintPlaced(st, outDir + "/preview-groom-zoom-body.png", Shape{640, 1120, 0, 2, 238, 620}, "MD_Bg.png",
                groomFigure(wear, 50, 0));
    // the buttons of both scenes at twice their size
    {
        std::vector<Placed> buttons;
        for (int c = 1; c <= 3; ++c)
            buttons.push_back({"MDV_Panel_item_" + std::to_string(c) + ".png", 80.0 + (c - 1) * 140, 80});
        buttons.push_back({"PhotoShoot Next.png", 500, 80});
        buttons.push_back({"Setting_Camera.png", 620, 80});
        // The window is 700 x 160 units with its top at 160, so the buttons at y 80 lie on the
        // middle line.
        paintPlaced(st, outDir + "/preview-groom-buttons.png", Shape{1400, 320, 0, 2, 0, 160}, "", buttons);
    }
    // Zeros give the bare build: the first face and design 1 of category 3.
    const int plain[3] = {0, 0, 0};
    paintPlaced(st, outDir + "/preview-groom-plain.png", kTablet, "MD_Bg.png", groomFigure(plain, 50, 0));
    // every page of every category in the panel, side by side
    {
        std::vector<Placed> all;
        const int none[3] = {0, 0, 0};
        for (int c = 1; c <= 3; ++c) {
            for (int p = 0; p < 4; ++p) {
                const double ox = ((c - 1) * 4 + p) * 160.0 - 540;
                for (Placed q : groomDressup(none, c, p, 0)) {
                    // The test goes by anchor points. The figure, the left panel and the category
                    // buttons fall out by their x; setting_next at x 708 passes that and falls out
                    // by its y of 964. The right panel, items, locks and arrows stay.
                    if (q.x < 600 || q.y > 900) continue;  // the item column only
                    q.x += ox;
                    all.push_back(q);
                }
            }
        }
        paintPlaced(st, outDir + "/preview-groom-panels.png", Shape{1920, 1024, 0}, "", all);
    }
    // every design of every category on the groom, two rows of five
    std::vector<Placed> all;
    for (int d = 1; d <= 10; ++d) {
        const int each[3] = {d, d, d};
        // Cells are 384 x 512, half the design size. With y up the first row needs the larger
        // offset: design 1 gets (0, 512) and design 7 gets (384, 0).
        const double ox = ((d - 1) % 5) * 768.0 * 0.5, oy = (d > 5 ? 0 : 1) * 1024.0 * 0.5;
        for (Placed p : groomFigure(each, 0, 0)) {
            // Position and scale are halved together; halving one alone would pull the pieces
            // apart or make them overlap.
            p.x = ox + p.x * 0.5;
            p.y = oy + p.y * 0.5;
            p.sx *= 0.5;
            p.sy *= 0.5;
            all.push_back(p);
        }
    }
    paintPlaced(st, outDir + "/preview-groom-designs.png", Shape{5 * 384, 2 * 512, 0}, "", all);
    for (int b = 1; b <= 5; ++b) {
        const std::string bg = "PhotoShoot_Bkg" + std::to_string(b) + ".png";
        // Over the five backgrounds category 1 runs through the odd designs, category 2 through
        // the even ones and category 3 from 10 down to 6, so the five pictures show different
        // outfits.
        const int look[3] = {b * 2 - 1, b * 2, 11 - b};
        // where the bride stands, while her pictures are not in the pack yet
        std::vector<std::array<double, 4>> brideArea;
        // The load serves as the test for her picture, and the box is drawn only when it is
        // absent. It is centred on (464, 521), where photoShoot puts the unmirrored body.
        if (!st.load("DV_BodyLower.png"))
            brideArea.push_back({90 + 374 - 75, 571 - 50 - 300, 90 + 374 + 75, 571 - 50 + 300});
        paintPlaced(st, outDir + "/preview-photo" + std::to_string(b) + ".png", kTablet, bg, photoShoot(look, 0, 1, 1),
                    brideArea);
    }
    // the tall phone, both figures mirrored, with the mirror areas drawn in
    const int look[3] = {3, 9, 4};
    // The centres repeat the reflection photoShoot applies at flip -1: hers is 90 + 384 + 10 = 484
    // and his -120 + 384 + 35 = 299. If a layer's offset changes there, these numbers must follow.
    const std::vector<std::array<double, 4>> areas = {
        {90 + 384 - (374 - 384) - 75, 571 - 50 - 300, 90 + 384 - (374 - 384) + 75, 571 - 50 + 300},
        {-120 + 384 - (349 - 384) - 75, 439 + 50 - 350, -120 + 384 - (349 - 384) + 75, 439 + 50 + 350}};
    for (int b = 1; b <= 5; ++b)
        paintPlaced(st, outDir + "/preview-photo" + std::to_string(b) + "-phone-mirrored.png", kTallPhone,
                    "PhotoShoot_Bkg" + std::to_string(b) + ".png", photoShoot(look, kPhoneShift, -1, -1), areas);
}

// ---- the henna levels: hands, feet, ornaments and the waist belt ----------
// Sprites here are nodes as the game builds them: anchors, flips, opacity,
// tints and children placed in their parent's content box, composed both in
// the design frame and in the shape of a 1080 x 1920 phone (root layer
// squeezed to 0.75 about the centre, bands filled by mirrored copies).

struct Node {
    std::string image;
    // In a scene's list these are design units; in a child they count from the lower left corner
    // of the parent's picture, in the parent's units before its scale.
    double x = 0, y = 0;
    double ax = 0.5, ay = 0.5;
    double sx = 1, sy = 1;
    double rotation = 0;  // degrees, clockwise
    // Multiplied into the children as well, whereas the tint below colours this node's own picture
    // alone.
    double opacity = 1;
    double green = 1;  // the selected tint keeps this share of green
    // Orders siblings. A child with a negative z is also painted before its parent's picture, so
    // behind it.
    int z = 0;
    std::vector<Node> kids;
};

Node node(std::string image, double x, double y, int z = 0) {
    Node n;
    n.image = std::move(image);
    n.x = x;
    n.y = y;
    n.z = z;
    return n;
}

// A child of `parent` placed at a point of the parent's content box given in
// shares of its size.
Node childAt(Stage& st, const Node& parent, double fx, double fy, double ax, double ay, double sx, double sy,
             int z = 0) {
    // The child shows the parent's own picture, as the mirrored copies need. For a picture of 768
    // x 1024 the shares (0.5, 1.5) give (384, 1536), the middle of a copy lying directly above.
    Node c = node(parent.image, st.width(parent.image) * fx, st.height(parent.image) * fy, z);
    c.ax = ax;
    c.ay = ay;
    c.sx = sx;
    c.sy = sy;
    return c;
}

// The background with its mirrored copies below and above.
Node backdrop(Stage& st, const std::string& image) {
    Node bg = node(image, 384, 512);
    bg.kids.push_back(childAt(st, bg, 0.5, -0.5, 0.5, 0.5, 1, -1));
    bg.kids.push_back(childAt(st, bg, 0.5, 1.5, 0.5, 0.5, 1, -1));
    return bg;
}

// The bottom panel centred on y, its mirror hanging below it.
Node bottomPanel(Stage& st, double y, int z) {
    Node p = node("Panel.png", 384, y, z);
    // With the anchor at 0 the panel's lower edge lies on y, not its middle.
    p.ay = 0;
    // Hung from the panel's lower edge and flipped, the copy reaches downward from there. Its z of
    // -1 keeps it behind the panel.
    p.kids.push_back(childAt(st, p, 0.5, 0, 0.5, 0, 1, -1, -1));
    return p;
}

// Draws a node and its subtree into a space with y up: first the children with negative z, then
// its own picture, then the other children. Position, turn and scale apply to the whole subtree,
// and alpha is the product of the opacities above it.
void drawNode(Stage& st, cairo_t* cr, const Node& n, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, n.x, n.y);
    // cairo's positive angle goes from the x axis towards the y axis, which is anticlockwise with
    // y up; the minus makes the angle clockwise.
    cairo_rotate(cr, -n.rotation * M_PI / 180);
    cairo_scale(cr, n.sx, n.sy);
    const double w = st.width(n.image), h = st.height(n.image);
    // From here on the origin is the picture's lower left corner, from which the children's
    // positions count. A picture 200 wide with ax 0.5 moves 100 to the left.
    cairo_translate(cr, -n.ax * w, -n.ay * h);
    std::vector<const Node*> kids;
    for (const Node& k : n.kids) kids.push_back(&k);
    // The stable sort keeps children of equal z in the order they were added; pointers are sorted,
    // so the node itself stays unchanged.
    std::stable_sort(kids.begin(), kids.end(), [](const Node* a, const Node* b) { return a->z < b->z; });
    const double a = alpha * n.opacity;
    for (const Node* k : kids)
        if (k->z < 0) drawNode(st, cr, *k, a);
    if (const Pixels* px = n.image.empty() ? nullptr : st.load(n.image)) {
        // A copy, because the tint would otherwise stay in the Stage's cached picture and colour
        // its later uses.
        Pixels tinted = *px;
        // Starts at byte 1 and steps by 4 to reach just the green of each pixel; at 100 / 255 a
        // green of 200 becomes 78.
        if (n.green < 1)
            for (size_t i = 1; i < tinted.rgba.size(); i += 4) tinted.rgba[i] = uint8_t(tinted.rgba[i] * n.green);
        Canvas img(px->width, px->height);
        img.putPixels(tinted, 0, 0);
        cairo_save(cr);
        // content space has y up; the picture's rows run down
        cairo_translate(cr, 0, h);
        cairo_scale(cr, 1, -1);
        cairo_set_source_surface(cr, img.surface(), 0, 0);
        // pad the edges so that a picture and its mirrored copy meet without a seam
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        // Padding repeats the edge pixels without end, so without this clip the paint would spread
        // beyond the picture.
        cairo_rectangle(cr, 0, 0, px->width, px->height);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, a);
        // Undoes the flip of the picture, so the front children are again placed with y up.
        cairo_restore(cr);
    }
    for (const Node* k : kids)
        if (k->z >= 0) drawNode(st, cr, *k, a);
    cairo_restore(cr);
}

// Draws the scene's nodes (design units, y up) into the box (x, y, w, h) of
// the canvas, as a 768 x 1024 window or as a tall phone.
void drawScene(Stage& st, cairo_t* cr, const std::vector<Node>& scene, bool phone, double x, double y, double w,
               double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip keeps the mirrored backdrops from running into the neighbouring cells when several
    // scenes share a canvas.
    cairo_clip(cr);
    cairo_translate(cr, x, y + h);
    // The origin is now the box's lower left corner and the negative scale turns y up, which
    // drawNode relies on.
    cairo_scale(cr, w / 768.0, -h / 1024.0);
    if (phone) {
        // Squeezes about the centre: y 1024 goes to 896 and y 0 to 128, which opens a band of 128
        // at either end. In a 1080 x 1920 box, y is scaled by 1.875 * 0.75 = 1.40625, the same as
        // x, so pictures keep their proportions.
        cairo_translate(cr, 384, 512);
        cairo_scale(cr, 1, 0.75);
        cairo_translate(cr, -384, -512);
    }
    std::vector<const Node*> order;
    for (const Node& n : scene) order.push_back(&n);
    // With the stable sort, nodes of equal z are painted in the order the scene pushed them; the
    // scenes below count on this.
    std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) { return a->z < b->z; });
    for (const Node* n : order) drawNode(st, cr, *n, 1);
    cairo_restore(cr);
}

// Builds the scene twice, since its layout depends on the shape: with 0 for the design frame and
// 128 for the phone. The path comes without an ending, because both file names are formed from it.
void writeBoth(Stage& st, const std::string& path, const std::function<std::vector<Node>(double)>& scene) {
    {
        Canvas out(768, 1024);
        drawScene(st, out.cr(), scene(0), false, 0, 0, 768, 1024);
        writePng(path + ".png", out.pixels());
    }
    Canvas out(1080, 1920);
    drawScene(st, out.cr(), scene(128), true, 0, 0, 1080, 1920);
    writePng(path + "-phone.png", out.pixels());
}

// On the phone ppc raises the buttons by 128: from 964 to 1092, which the squeeze brings to 947,
// still inside the window of 1024.
void frameButtons(std::vector<Node>& s, double ppc, bool bothRight = false) {
    if (bothRight) {
        s.push_back(node("setting_Menu.png", 708, 964 + ppc, 100));
        s.push_back(node("setting_next.png", 708, 864 + ppc, 100));
    } else {
        s.push_back(node("setting_Menu.png", 60, 964 + ppc, 100));
        s.push_back(node("setting_next.png", 708, 964 + ppc, 100));
    }
}

// The second number may go unused, as printf ignores surplus arguments. Formats must hold at most
// two %d, and names are cut at 63 characters.
std::string num(const char* format, int a, int b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

// Levels 3 and 5: both limbs, the chosen design, the design panel at a page.
std::vector<Node> mehndiScene(Stage& st, bool hands, int design, int page, double ppc) {
    // Nearly everything on the limbs has z 0, so the pushes decide: backdrop, limbs, then the
    // design over them.
    std::vector<Node> s = {backdrop(st, "Hand_bg.png")};
    const std::string limb = hands ? "Hand_Front.png" : "Leg_Front.png";
    if (hands) {
        Node right = node(limb, 563, 756);
        right.sx = -1;
        right.kids.push_back(childAt(st, right, 0.5, 1, 0.5, 1, -1, -1));
        Node left = node(limb, 198, 756);
        // The child is joined to the limb at its top edge and flipped, so the limb goes on upward
        // as its own mirror image.
        left.kids.push_back(childAt(st, left, 0.5, 1, 0.5, 1, 1, -1));
        s.push_back(right);
        s.push_back(left);
        Node rg = node(num("HM_BlackMehndi_%d.png", design), 565, 749), lg = node(rg.image, 198, 756);
        // Both hand designs are drawn upside down by a negative sy; the right one is mirrored in x
        // too, as its hand is.
        rg.sx = -0.85;
        rg.sy = -0.85;
        lg.sx = 0.85;
        lg.sy = -0.85;
        s.push_back(rg);
        s.push_back(lg);
    } else {
        // For the feet the left one is the mirrored one, the opposite of the hands. Its design is
        // built first, because the right one takes the image name from it, but pushed last.
        Node left = node(limb, 186, 716);
        left.sx = -1;
        s.push_back(node(limb, 581, 716));
        s.push_back(left);
        Node lg = node(num("LM_BlackMehandi_%d.png", design), 201, 678);
        lg.sx = -1;
        s.push_back(node(lg.image, 566, 680));
        s.push_back(lg);
    }
    // Panel, arrows, thumbnails and locks share z 5, so the panel has to be pushed before them or
    // it would cover them.
    s.push_back(bottomPanel(st, 0, 5));
    Node prev = node("Panel_Next.png", 50, 190, 5), next = node("Panel_Next.png", 718, 190, 5);
    prev.sx = -1;
    // Pages count from 1 to 4 here, not from 0 as in groomDressup; the arrow that leads nowhere is
    // faded.
    prev.opacity = page == 1 ? 150 / 255.0 : 1;
    next.opacity = page == 4 ? 150 / 255.0 : 1;
    s.push_back(prev);
    s.push_back(next);
    const std::vector<int> locked = hands ? std::vector<int>{2, 6, 9} : std::vector<int>{3, 8, 9, 10};
    // Page 2 shows designs 4 to 6; on page 4 the minimum cuts the range 10 to 12 down to 10.
    for (int n = 3 * page - 2; n <= std::min(10, 3 * page); ++n) {
        Node t =
            node(num(hands ? "HM_MehandiThumb%d.png" : "LM_MehandiThumb%d.png", n), 184 + 200 * ((n - 1) % 3), 190, 5);
        // The chosen design's thumbnail is tinted, which shows only when the page passed in is the
        // one that holds it.
        if (n == design) t.green = 100 / 255.0;
        s.push_back(t);
        if (std::find(locked.begin(), locked.end(), n) != locked.end()) s.push_back(node("VideoLock.png", t.x, t.y, 5));
    }
    frameButtons(s, ppc);
    return s;
}

// Level 4: the hand, its red design, the ornaments at their variants (0 hidden).
std::vector<Node> handDecorationScene(Stage& st, int red, const int variant[4], double ppc) {
    std::vector<Node> s = {backdrop(st, "Hand_bg.png")};
    s.push_back(node("HD_hand.png", 402, 507));
    if (red) {
        Node r = node(num("HM_RedMehndi_%d.png", red), 408, 574);
        // A negative angle turns anticlockwise, as rotation is clockwise.
        r.rotation = -55;
        r.sx = r.sy = 0.85;
        s.push_back(r);
    }
    // One position per ornament, at index p for panel p + 1. Panel 2 gets z 5 and so lies over the
    // other three, which have 4.
    const double at[4][2] = {{228, 710}, {676, 365}, {448, 509}, {252, 592}};
    for (int p = 0; p < 4; ++p)
        if (variant[p])
            s.push_back(node(num("HD_Panel%d_UI%d.png", p + 1, variant[p]), at[p][0], at[p][1], p == 1 ? 5 : 4));
    // On the phone the panel, its tools and their locks sink together by 42.67 units; a tool
    // placed without d would leave its spot on the panel.
    const double d = ppc / 3;
    s.push_back(bottomPanel(st, -d, 7));
    const double tool[4][2] = {{498, 210}, {270, 182}, {77, 255}, {675, 202}};
    for (int p = 0; p < 4; ++p) s.push_back(node(num("HD_PanelTool%d.png", p + 1), tool[p][0], tool[p][1] - d, 8));
    s.push_back(node("VideoLock.png", tool[2][0], tool[2][1] - d, 8));
    s.push_back(node("VideoLock.png", tool[3][0], tool[3][1] - d, 8));
    frameButtons(s, ppc);
    return s;
}

// Level 6: the leg with its mirrored child, decorations at their designs.
std::vector<Node> legDecorationScene(Stage& st, const int design[4], double ppc) {
    std::vector<Node> s = {backdrop(st, "Hand_bg.png")};
    Node leg = node("LD_leg.png", 299, 697);
    leg.kids.push_back(childAt(st, leg, 0.5, 1, 0.5, 1, 1, -1));
    s.push_back(leg);
    // As with the hand, a design of 0 hides its piece. Pieces 2 and 3 have the higher z and cover
    // 1 and 4.
    const double at[4][2] = {{496, 405}, {134, 924}, {501, 515}, {289, 719}};
    for (int i = 0; i < 4; ++i)
        if (design[i])
            s.push_back(
                node(num("LD_Panel%d_UI%d.png", i + 1, design[i]), at[i][0], at[i][1], i == 1 || i == 2 ? 5 : 4));
    const double p = ppc / 3;
    s.push_back(bottomPanel(st, -p, 7));
    const double tool[4][2] = {{74, 183}, {258, 158}, {432, 157}, {647, 168}};
    for (int i = 0; i < 4; ++i) s.push_back(node(num("LD_PanelTool%d.png", i + 1), tool[i][0], tool[i][1] - p, 8));
    s.push_back(node("VideoLock.png", tool[1][0], tool[1][1] - p, 8));
    s.push_back(node("VideoLock.png", tool[3][0], tool[3][1] - p, 8));
    // The flag puts both buttons on the right, the next button 100 below the menu.
    frameButtons(s, ppc, true);
    return s;
}

// Level 7: three thumbnails, the waist and the belt parts at their designs.
std::vector<Node> kamarBandhScene(Stage& st, const int design[3], double ppc) {
    std::vector<Node> s = {backdrop(st, "KB_bg.png")};
    const double p = ppc / 3;
    // Thumbnails stand at x 196, 396 and 596; the locks below repeat the first and the third of
    // these and must move with them.
    for (int t = 0; t < 3; ++t) s.push_back(node(num("KB_Thumb%d.png", t + 1), 196 + 200 * t, 288 - p));
    s.push_back(node("VideoLock.png", 196, 288 - p));
    s.push_back(node("VideoLock.png", 596, 288 - p));
    s.push_back(node("KB_kamarbandh.png", 372, 585));
    const double at[3][2] = {{366, 555}, {368, 577}, {372, 535}};
    // With z 4 the belt parts lie over the waist, which has z 0; among themselves they follow
    // their numbers.
    for (int i = 0; i < 3; ++i)
        if (design[i]) s.push_back(node(num("KB_Panel%d_UI%d.png", i + 1, design[i]), at[i][0], at[i][1], 4));
    frameButtons(s, ppc);
    return s;
}

void writeHennaPreviews(Stage& st, const std::string& dir) {
    // The page must hold the chosen design for its tint to show: design 1 is on page 1, and design
    // 4 below on page 2.
    writeBoth(st, dir + "/preview-mehndi-hands", [&](double ppc) { return mehndiScene(st, true, 1, 1, ppc); });
    writeBoth(st, dir + "/preview-mehndi-legs", [&](double ppc) { return mehndiScene(st, false, 4, 2, ppc); });
    const int shown[4] = {3, 5, 7, 2}, none[4] = {0, 0, 0, 0};
    writeBoth(st, dir + "/preview-hand-decoration", [&](double ppc) { return handDecorationScene(st, 5, shown, ppc); });
    writeBoth(st, dir + "/preview-hand-decoration-bare",
              [&](double ppc) { return handDecorationScene(st, 0, none, ppc); });
    writeBoth(st, dir + "/preview-leg-decoration", [&](double ppc) { return legDecorationScene(st, shown, ppc); });
    const int belt[3] = {4, 1, 9};
    writeBoth(st, dir + "/preview-kamarbandh", [&](double ppc) { return kamarBandhScene(st, belt, ppc); });
    // every design of each family side by side, two rows of five at 0.4
    const auto sheet = [&](const std::string& path, const std::function<std::vector<Node>(int)>& scene) {
        Canvas out(5 * 307, 2 * 410);
        // Here the cell's y counts down from the canvas top, so the first row has 0. Design 7 goes
        // to (307.2, 409.6).
        for (int d = 1; d <= 10; ++d)
            drawScene(st, out.cr(), scene(d), false, ((d - 1) % 5) * 307.2, (d > 5) * 409.6, 307.2, 409.6);
        writePng(path, out.pixels());
    };
    // (d + 2) / 3 in whole numbers is the page of design d: 1 to 3 give 1, 4 gives 2 and 10 gives
    // 4.
    sheet(dir + "/preview-mehndi-hand-designs.png", [&](int d) { return mehndiScene(st, true, d, (d + 2) / 3, 0); });
    sheet(dir + "/preview-mehndi-leg-designs.png", [&](int d) { return mehndiScene(st, false, d, (d + 2) / 3, 0); });
    sheet(dir + "/preview-hand-decoration-designs.png", [&](int d) {
        const int each[4] = {d, d, d, d};
        return handDecorationScene(st, d, each, 0);
    });
    sheet(dir + "/preview-leg-decoration-designs.png", [&](int d) {
        const int each[4] = {d, d, d, d};
        return legDecorationScene(st, each, 0);
    });
    sheet(dir + "/preview-kamarbandh-designs.png", [&](int d) {
        const int each[3] = {d, d, d};
        return kamarBandhScene(st, each, 0);
    });
}

// ---- the bride's scenes: makeup (level 1), dress-up (level 8), photo-shoot figure ----

namespace bride_preview {

// The designs chosen for the bride, 0 where none is. What 0 does depends on the part: most are
// left out, while hair, lash and dress fall back to a built-in design. The belt is indexed by
// piece number with element 0 unused, the hand by piece number less one.
struct Look {
    int hair = 0, eyeball = 0, lips = 0, lash = 0, shadow = 0, blush = 0, necklace = 0, bindi = 0, earring = 0,
        tikka = 0, dress = 0;
    int belt[4] = {0, 0, 0, 0};  // pieces 1..3
    int hand[4] = {0, 0, 0, 0};  // pieces 1..4, element p - 1
};

// Hides the num outside this namespace and works the same way.
std::string num(const char* f, int a, int b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, a, b);
    return buf;
}

// The hair designs that come with a picture of their own for behind the head.
bool hairBack(int hair) { return hair == 1 || hair == 4 || hair == 6 || hair == 9; }

// The close-up build's sprites, bottom to top, as the look leaves them; each
// is passed through `place` (identity close up, the head layer full length).
void closeUp(std::vector<Sprite>& s, const Look& l, bool withBackAndBust, int builtHair,
             const std::function<Sprite(Sprite)>& place) {
    // With no hair chosen, the design the scene was built with stays on: the makeup scene passes 1
    // and the full-length figure 2.
    const int hair = l.hair ? l.hair : builtHair;
    if (withBackAndBust) {
        // The back goes in before the bust so that it lies behind. A chosen design without a back
        // picture, such as 2, adds nothing here.
        if (!l.hair || hairBack(l.hair)) s.push_back(place({num("MV_HairBack%d.png", l.hair ? l.hair : 1), 378, 464}));
        s.push_back(place({"SV_Character1.png", 383, 225}));
    }
    s.push_back(place({"MV_EyeWhitePart.png", 385, 688}));
    s.push_back(place({num("MV_EyeballUsed%d.png", l.eyeball), 383, 687}));
    s.push_back(place({"SV_Character5.png", 380, 702}));
    if (l.shadow) s.push_back(place({num("MV_EyeShadow%d.png", l.shadow), 383, 712}));
    s.push_back(place({"MV_EyeLine.png", 385, 691}));
    s.push_back(place({num("MV_EyeLash%d.png", l.lash ? l.lash : 1), 384, 698}));
    s.push_back(place({num("MV_Lips%d.png", l.lips), 384, 549}));
    if (l.blush) s.push_back(place({num("MV_Blush%d.png", l.blush), 378, 601}));
    if (l.necklace) s.push_back(place({num("MV_Necklace%d.png", l.necklace), 386, 285}));
    if (l.bindi) s.push_back(place({num("MV_Bindi%d.png", l.bindi), 384, 736}));
    // Hair comes after the necklace and bindi and before the earrings and tikka, so it can cover
    // the first two but not the others.
    s.push_back(place({num("MV_Hair%d.png", hair), 378, 464}));
    if (l.earring) s.push_back(place({num("MV_Earing%d.png", l.earring), 382, 554}));
    if (l.tikka) s.push_back(place({num("MV_Tikka%d.png", l.tikka), 388, 867}));
}

// A layer's scale k and clockwise turn about the design centre, then its
// position: where a child sprite at p lands.
Sprite inLayer(Sprite sp, double k, double degrees, double ox, double oy) {
    // For k 0.25, no turn and offset (-8, 350), a sprite at (385, 688) lands at (376.25, 906).
    // With a turn of 90, a point 100 to the right of the centre goes 100 below it, which is
    // clockwise with y up.
    const double a = degrees * M_PI / 180, dx = (sp.x - 384) * k, dy = (sp.y - 512) * k;
    sp.x = 384 + dx * std::cos(a) + dy * std::sin(a) + ox;
    sp.y = 512 - dx * std::sin(a) + dy * std::cos(a) + oy;
    // Scales multiply and turns add up simply because the layer's scale is the same in x and y.
    sp.scale *= k;
    sp.rotation += degrees;
    return sp;
}

// The tall phone: bands of 128 design units, controls moved as the game moves them.
struct Frame {
    bool tall = false;
    // The distance the bottom controls sink, 42.67 on the tall phone; pc is how far the top
    // buttons rise.
    double g() const { return tall ? 128.0 / 3 : 0; }
    double pc() const { return tall ? 128 : 0; }
};

void background(std::vector<Sprite>& s, const std::string& image, const Frame& f) {
    s.push_back({image, 384, 512});
    if (f.tall) {  // the mirrored copies above and below
        Sprite a{image, 384, 512 + 1024}, b{image, 384, 512 - 1024};
        // Flipping about their middles makes the copies meet the background with equal rows at y
        // 1024 and y 0, if it is 1024 high.
        a.flipY = b.flipY = -1;
        s.push_back(a);
        s.push_back(b);
    }
}

void bar(std::vector<Sprite>& s, const Frame& f) {
    s.push_back({"Panel.png", 384, -f.g(), 0.5, 0});
    Sprite mirror{"Panel.png", 384, -f.g(), 0.5, 0};
    mirror.flipY = -1;
    // Inserted before the last sprite, so the mirror is painted ahead of the panel just pushed and
    // lies under it.
    s.insert(s.end() - 1, mirror);
}

// An openCategory of 0 leaves the side panel closed; otherwise it is the number used in the card
// names.
std::vector<Sprite> makeupScene(const Look& l, const Frame& f, int openCategory) {
    std::vector<Sprite> s;
    background(s, "makeup bg.png", f);
    // Close up, the parts stand where the tables put them, so place hands each sprite back
    // unchanged.
    closeUp(s, l, true, 1, [](Sprite sp) { return sp; });
    const double g = f.g();
    bar(s, f);
    s.push_back({"Panel_Next.png", 718, 170 - g});
    Sprite prev{"Panel_Next.png", 49, 170 - g};
    prev.flipX = -1;
    s.push_back(prev);
    s.push_back({"MV_panel_tools_1.png", 243, 250 - g});
    s.push_back({"MV_panel_tools_2.png", 541, 230 - g});
    if (openCategory) {
        s.push_back({"SP_Panel.png", 768, 512, 1.0, 0.5});
        // Categories 1 and 2 have their cards, and the lock on them, drawn at 0.7.
        const double k = openCategory <= 2 ? 0.7 : 1.0;
        s.push_back({num("MV_panelItem_%d_%d.png", openCategory, 1), 700, 620, 0.5, 0.5, k});
        s.push_back({num("MV_panelItem_%d_%d.png", openCategory, 2), 700, 390, 0.5, 0.5, k});
        if (openCategory == 2 || openCategory == 3 || openCategory >= 9)
            s.push_back({"VideoLock.png", 700, 620, 0.5, 0.5, k});
        s.push_back({"Panel_Next.png", 698, 278, 0.5, 0.5, 1, 90});
        s.push_back({"Panel_Next.png", 698, 750, 0.5, 0.5, 1, -90});
    }
    s.push_back({"setting_Menu.png", 60, 964 + f.pc()});
    s.push_back({"setting_next.png", 708, 964 + f.pc()});
    return s;
}

// The full-length build; body layer at (ox, oy); photo shoot shows no hand piece.
void fullLength(std::vector<Sprite>& s, const Look& l, double ox, double oy, bool photo) {
    // Moves the pieces placed directly in the body layer. Head, belt and hand pieces go through
    // inLayer instead and get the same (ox, oy) added there, so the figure moves as a whole.
    const auto body = [&](Sprite sp) {
        sp.x += ox;
        sp.y += oy;
        return sp;
    };
    if (!l.hair || hairBack(l.hair)) {
        // Pushed ahead of the body so that it lies behind it; closeUp is told below to leave out
        // the back and the bust.
        Sprite back{num("MV_HairBack%d.png", l.hair ? l.hair : 1), 378, 842, 0.5, 0.5, 0.25};
        s.push_back(body(back));
    }
    s.push_back(body({"DV_BodyLower.png", 374, 571}));
    s.push_back(body({num("DV_Dress%d.png", l.dress ? l.dress : 1), 336, 524}));
    s.push_back(body({"DV_up_hand.png", 368, 615}));
    closeUp(s, l, false, 2, [&](Sprite sp) { return inLayer(sp, 0.25, 0, -8 + ox, 350 + oy); });
    s.push_back(inLayer({"KB_kamarbandh.png", 372, 585}, 0.31, 0, -7 + ox, 125 + oy));
    // The first entry only fills index 0, so that piece numbers index the table directly, as they
    // do l.belt.
    const double beltAt[4][2] = {{0, 0}, {366, 555}, {368, 577}, {372, 535}};
    for (int p = 1; p <= 3; ++p) {
        if (l.belt[p])
            s.push_back(inLayer({num("KB_Panel%d_UI%d.png", p, l.belt[p]), beltAt[p][0], beltAt[p][1]}, 0.31, 0,
                                -7 + ox, 125 + oy));
    }
    if (!photo) {
        // piece 1 never shows; 2 turned 45, 3 turned -135, all scaled 1.1
        const struct { double x, y, turn; } at[4] = {{0, 0, 0}, {265, 1686, 45}, {284, 1551, -135}, {366, 1358, 0}};
        for (int p = 2; p <= 4; ++p) {
            // Tables are indexed by p - 1 here, as the hand array starts with piece 1.
            if (!l.hand[p - 1]) continue;
            Sprite sp{
                num("HD_Panel%d_UI%d.png", p, l.hand[p - 1]), at[p - 1].x, at[p - 1].y, 0.5, 0.5, 1.1, at[p - 1].turn};
            // The sprite's own scale and turn combine with the layer's: piece 2 ends at 1.1 * 0.13
            // = 0.143, turned 45 + 30 = 75, at about (447, 652) before the body's offset.
            s.push_back(inLayer(sp, 0.13, 30, ox, oy));
        }
    }
}

std::vector<Sprite> dressupScene(const Look& l, const Frame& f, int openCategory) {
    std::vector<Sprite> s;
    background(s, "DV_Bg.png", f);
    fullLength(s, l, 0, 0, false);
    const double g = f.g();
    bar(s, f);
    s.push_back({"MV_panel_tools_1.png", 190, 239 - g});
    s.push_back({"DV_Panel_item_2.png", 396, 239 - g});
    s.push_back({"MV_panel_tools_2.png", 578, 239 - g});
    s.push_back({"Panel_Next.png", 708, 167 - g});
    Sprite prev{"Panel_Next.png", 60, 167 - g};
    prev.flipX = -1;
    s.push_back(prev);
    if (openCategory) {
        s.push_back({"SP_Panel.png", 768, 642, 1.0, 0.5});
        // The empty first entry lets categories 1 to 5 index the table; 0 means a closed panel and
        // does not get here.
        const char* items[6] = {"",
                                "MV_panelItem_1_%d.png",
                                "DV_panelItem2_%d.png",
                                "MV_panelItem_2_%d.png",
                                "MV_panelItem_9_%d.png",
                                "MV_panelItem_10_%d.png"};
        if (openCategory <= 3) {
            s.push_back({num(items[openCategory], 1), 700, 750});
            s.push_back({num(items[openCategory], 2), 700, 550});
        } else {
            // Cards stand at y 780, 630 and 480, and the lock below lies on the first. Categories
            // 1 to 3 show two cards and no lock.
            for (int k = 1; k <= 3; ++k) s.push_back({num(items[openCategory], k), 700, 930.0 - 150 * k});
            s.push_back({"VideoLock.png", 700, 780});
        }
        s.push_back({"Panel_Next.png", 701, 413, 0.5, 0.5, 1, 90});
        s.push_back({"Panel_Next.png", 701, 879, 0.5, 0.5, 1, -90});
    }
    s.push_back({"setting_Menu.png", 60, 964 + f.pc()});
    s.push_back({"setting_next.png", 708, 964 + f.pc()});
    return s;
}

// Shifts a scene up by the band, for a canvas that shows the bands too.
std::vector<Sprite> onTallCanvas(std::vector<Sprite> s) {
    // Scenes may place sprites below y 0, which compose would cut off. Raising them by 170.67 puts
    // the lower band on the canvas, and the taller canvas leaves room for the upper one.
    for (Sprite& sp : s) sp.y += 128 / 0.75;
    return s;
}

// Several variants side by side at half size.
std::vector<Sprite> sheet(const std::vector<std::vector<Sprite>>& scenes, int perRow, double w, double h) {
    std::vector<Sprite> all;
    const int rows = (static_cast<int>(scenes.size()) + perRow - 1) / perRow;
    for (size_t i = 0; i < scenes.size(); ++i) {
        // Rows count from the top while y goes up, hence the reversal: of ten scenes five to a
        // row, the first gets the upper row and number 8 the third cell of the lower. The cast
        // keeps the subtraction signed.
        const double ox = (i % perRow) * w * 0.5, oy = (rows - 1 - static_cast<int>(i) / perRow) * h * 0.5;
        for (Sprite sp : scenes[i]) {
            sp.x = ox + sp.x * 0.5;
            sp.y = oy + sp.y * 0.5;
            sp.scale *= 0.5;
            all.push_back(sp);
        }
    }
    return all;
}

void write(Stage& st, const std::string& outDir) {
    const Frame flat, tall{true};
    // 1024 / 0.75 is 1365.33, rounded to 1365: the design's height and a band of 170.67 on either
    // side.
    const int tallH = static_cast<int>(std::lround(1024 / 0.75));
    Look fresh;
    Look made;
    made.hair = 6, made.eyeball = 3, made.lips = 1, made.lash = 2, made.shadow = 1, made.blush = 1;
    made.necklace = 2, made.bindi = 3, made.earring = 1, made.tikka = 1, made.dress = 1;
    // Belt elements 1 to 3 are pieces 1 to 3, but hand elements 1 to 3 are pieces 2 to 4, the ones
    // fullLength draws.
    made.belt[1] = 3, made.belt[2] = 5, made.belt[3] = 2;
    made.hand[1] = 2, made.hand[2] = 4, made.hand[3] = 6;
    st.compose(outDir + "/preview-makeup.png", kDesignW, kDesignH, makeupScene(fresh, flat, 0));
    st.compose(outDir + "/preview-makeup-made.png", kDesignW, kDesignH, makeupScene(made, flat, 1));
    st.compose(outDir + "/preview-makeup-tall.png", kDesignW, tallH, onTallCanvas(makeupScene(made, tall, 10)));
    st.compose(outDir + "/preview-dressup.png", kDesignW, kDesignH, dressupScene(fresh, flat, 0));
    st.compose(outDir + "/preview-dressup-made.png", kDesignW, kDesignH, dressupScene(made, flat, 2));
    st.compose(outDir + "/preview-dressup-tall.png", kDesignW, tallH, onTallCanvas(dressupScene(made, tall, 5)));
    std::vector<Sprite> photo;
    background(photo, "DV_Bg.png", flat);
    // The offset (90, -50) is the one photoShoot uses for her, so she stands in the same place in
    // both.
    fullLength(photo, made, 90, -50, true);
    st.compose(outDir + "/preview-photoshoot-bride.png", kDesignW, kDesignH, photo);
    // her upper body close, to check where the head, belt and hand pieces land
    std::vector<Sprite> zoom;
    fullLength(zoom, made, 0, 0, false);
    for (Sprite& sp : zoom) {
        // Enlarges three times about (376, 730) and moves that point to the middle, (384, 512).
        // Scale and distances must grow by the same factor.
        sp.x = 384 + (sp.x - 376) * 3;
        sp.y = 512 + (sp.y - 730) * 3;
        sp.scale *= 3;
    }
    st.compose(outDir + "/preview-dressup-zoom.png", kDesignW, kDesignH, zoom);
    // every item of each close-up category on the bride, and every dress
    std::vector<std::vector<Sprite>> heads, dresses;
    for (int n = 1; n <= 10; ++n) {
        Look l;
        l.hair = n, l.eyeball = n, l.lips = n, l.lash = n, l.shadow = n, l.blush = n, l.necklace = n, l.bindi = n;
        l.earring = n, l.tikka = n;
        std::vector<Sprite> h;
        closeUp(h, l, true, 1, [](Sprite sp) { return sp; });
        heads.push_back(h);
        // Copied after the head was drawn; dress, belt and hand pieces then take the same number,
        // so picture n shows design n throughout.
        Look d = l;
        d.dress = n;
        for (int p = 1; p <= 3; ++p) d.belt[p] = n;
        for (int p = 0; p < 4; ++p) d.hand[p] = n;
        std::vector<Sprite> fl;
        fullLength(fl, d, 0, 0, false);
        dresses.push_back(fl);
    }
    // every item card at its size, a row per category, the dresses last
    std::vector<Sprite> cards;
    for (int c = 1; c <= 11; ++c) {
        for (int k = 1; k <= 10; ++k) {
            const std::string name = c <= 10 ? num("MV_panelItem_%d_%d.png", c, k) : num("DV_panelItem2_%d.png", k);
            // Columns are 145 apart and rows 190, from y 2000 for category 1 down to 100 for row
            // 11, which holds the dresses. The category's button stands beyond the tenth card, at
            // x 1540.
            cards.push_back({name, 80.0 + (k - 1) * 145, 2100 - 100.0 - (c - 1) * 190});
        }
        const std::string button = c <= 10 ? num("MV_panel_tools_%d.png", c) : std::string("DV_Panel_item_2.png");
        cards.push_back({button, 1540, 2100 - 100.0 - (c - 1) * 190});
    }
    cards.push_back({"Panel_Next.png", 1540, 20 + 42});
    st.compose(outDir + "/preview-bride-cards.png", 1640, 2100, cards);
    // the belt and hand ornaments where their own scenes place them, designs 1..10
    std::vector<std::vector<Sprite>> belts, hands;
    for (int n = 1; n <= 10; ++n) {
        belts.push_back({{"KB_kamarbandh.png", 372, 585},
                         {num("KB_Panel%d_UI%d.png", 2, n), 368, 577},
                         {num("KB_Panel%d_UI%d.png", 1, n), 366, 555},
                         {num("KB_Panel%d_UI%d.png", 3, n), 372, 535}});
        hands.push_back({{num("HD_Panel%d_UI%d.png", 1, n), 228, 710},
                         {num("HD_Panel%d_UI%d.png", 2, n), 676, 365},
                         {num("HD_Panel%d_UI%d.png", 3, n), 448, 509},
                         {num("HD_Panel%d_UI%d.png", 4, n), 252, 592}});
    }
    // The canvas holds five by two cells of 384 x 512, matching the half-size placement in sheet.
    st.compose(outDir + "/preview-bride-belts.png", 5 * 384, 2 * 512, sheet(belts, 5, kDesignW, kDesignH));
    st.compose(outDir + "/preview-bride-hand-ornaments.png", 5 * 384, 2 * 512, sheet(hands, 5, kDesignW, kDesignH));
    st.compose(outDir + "/preview-bride-looks.png", 5 * 384, 2 * 512, sheet(heads, 5, kDesignW, kDesignH));
    st.compose(outDir + "/preview-bride-dresses.png", 5 * 384, 2 * 512, sheet(dresses, 5, kDesignW, kDesignH));
}

}  // namespace bride_preview

}  // namespace

// Makes the output directory and runs the groups of previews with one Stage, so a picture several
// scenes share is decoded once. This form of create_directories throws if the directory cannot be
// made.
std::vector<std::string> writePreviews(const std::string& packDir, const std::string& outDir) {
    std::filesystem::create_directories(outDir);
    Stage st(packDir);
    st.compose(outDir + "/preview-loading.png", kDesignW, kDesignH, loadingScene());
    st.compose(outDir + "/preview-title.png", kDesignW, kDesignH, titleScene(st));
    st.compose(outDir + "/preview-levels.png", kDesignW, kDesignH, levelScene(st));
    const int shown[4] = {3, 5, 7, 2};
    st.compose(outDir + "/preview-gajra.png", kDesignW, kDesignH, gajraScene(shown, true));
    // every design of every panel on the bride, two rows of five
    std::vector<Sprite> all;
    for (int d = 1; d <= 10; ++d) {
        const int each[4] = {d, d, d, d};
        // The upper row has the larger y: designs 1 to 5 get 512 and 6 to 10 get 0.
        const double ox = ((d - 1) % 5) * 768.0 * 0.5, oy = (d > 5 ? 0 : 1) * 1024.0 * 0.5;
        for (Sprite sp : gajraScene(each, false)) {
            sp.x = ox + sp.x * 0.5;
            sp.y = oy + sp.y * 0.5;
            sp.scale *= 0.5;
            all.push_back(sp);
        }
    }
    st.compose(outDir + "/preview-gajra-designs.png", 5 * 384, 2 * 512, all);
    writeGroomPreviews(st, outDir);
    writeHennaPreviews(st, outDir);
    bride_preview::write(st, outDir);
    // Taken after the last preview, since names are added as the scenes ask for them.
    return st.missing();
}

}  // namespace art
