#include "tools/artpack/Preview.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "tools/artpack/kit/Canvas.h"
#include "tools/artpack/kit/Design.h"
#include "tools/artpack/kit/Png.h"

namespace art {
namespace {

struct Sprite {
    Sprite(std::string img, double px, double py, double anchorX = 0.5, double anchorY = 0.5, double k = 1,
           double degrees = 0)
        : image(std::move(img)), x(px), y(py), ax(anchorX), ay(anchorY), scale(k), rotation(degrees) {}
    static Sprite text(std::string t, double px, double py) {
        Sprite s("", px, py);
        s.label = std::move(t);
        return s;
    }
    std::string image;
    double x = 0, y = 0;             // design position, y up
    double ax = 0.5, ay = 0.5;       // anchor
    double scale = 1;
    double rotation = 0;             // degrees, clockwise as in the game
    std::string label;               // instead of an image: system text
    double labelSize = 50;
};

class Stage {
public:
    explicit Stage(std::string packDir) : dir_(std::move(packDir)) {}

    const Pixels* load(const std::string& name) {
        auto it = cache_.find(name);
        if (it != cache_.end()) return it->second.width ? &it->second : nullptr;
        Pixels px;
        if (!readPng(dir_ + "/" + name, px)) missing_.push_back(name);
        return (cache_[name] = std::move(px)).width ? &cache_[name] : nullptr;
    }

    void compose(const std::string& path, int w, int h, const std::vector<Sprite>& sprites) {
        Canvas out(w, h);
        cairo_t* cr = out.cr();
        for (const Sprite& s : sprites) {
            cairo_save(cr);
            cairo_translate(cr, s.x, h - s.y);
            cairo_rotate(cr, s.rotation * M_PI / 180);
            cairo_scale(cr, s.scale, s.scale);
            if (!s.label.empty()) {
                drawLabel(cr, s.label, s.labelSize);
            } else if (const Pixels* px = load(s.image)) {
                Canvas img(px->width, px->height);
                img.putPixels(*px, 0, 0);
                cairo_set_source_surface(cr, img.surface(), -s.ax * px->width, -(1 - s.ay) * px->height);
                cairo_paint(cr);
            }
            cairo_restore(cr);
        }
        writePng(path, out.pixels());
    }

    std::vector<std::string> missing() const { return missing_; }
    int width(const std::string& name) { const Pixels* p = load(name); return p ? p->width : 0; }
    int height(const std::string& name) { const Pixels* p = load(name); return p ? p->height : 0; }

private:
    static void drawLabel(cairo_t* cr, const std::string& text, double size) {
        // the engine's system font: white with a black shadow (2, -2)
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        const double x = -e.width / 2 - e.x_bearing, y = size * 0.35;
        cairo_set_source_rgb(cr, 0, 0, 0);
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
    return {{"LoadingScreen.png", 384, 512},
            Sprite::text("Resources are", 384, 401),
            {"LoadingText.png", 359, 341},
            {"LoadingTextDot.png", 469, 332},
            {"LoadingTextDot.png", 484, 332},
            {"LoadingTextDot.png", 499, 332}};
}

std::vector<Sprite> titleScene(Stage& st) {
    std::vector<Sprite> s = {{"MS_background.png", 384, 512}, {"MS_Title1.png", 515, 983, 0.5, 1.0}};
    const double ph = st.height("MS_play-button.png");
    s.push_back({"MS_rays.png", 522, 560 - ph / 2, 0.5, 0.5, 1, 20});
    s.push_back({"MS_play-button.png", 522, 560, 0.5, 1.0});
    const char* row[] = {"more-appss.png", "RateUs.png", "Sound-On.png", "share.png"};
    for (int i = 0; i < 4; ++i) s.push_back({row[i], 398.0 + 105 * i, 120});
    return s;
}

std::vector<Sprite> levelScene(Stage& st) {
    std::vector<Sprite> s = {{"Levelbg.png", 384, 512}};
    const double t1[][2] = {{37, 987}, {201, 908}, {522, 907}, {741, 895}, {17, 743}, {200, 751}, {23, 588},
                            {625, 670}, {529, 562}, {462, 475}, {27, 378}, {174, 342}, {262, 444}, {542, 316},
                            {731, 338}, {532, 33}, {183, 1}};
    const double t2[][2] = {{19, 988}, {204, 987}, {271, 982}, {547, 973}, {747, 947}, {175, 748}, {264, 763},
                            {502, 791}, {583, 628}, {698, 708}, {258, 659}, {60, 343}, {240, 406}, {294, 238},
                            {58, 34}, {666, 40}, {503, 290}, {499, 447}, {654, 383}, {746, 305}};
    const double t3[][2] = {{26, 927}, {228, 951}, {472, 950}, {608, 950}, {64, 667}, {244, 688}, {557, 674},
                            {739, 655}, {33, 272}, {206, 275}, {248, 11}, {544, 375}, {587, 1}, {731, 4}};
    for (const auto& p : t1) s.push_back({"LevelTree1.png", p[0], p[1], 0.8, 0.0});
    for (const auto& p : t2) s.push_back({"LevelTree2.png", p[0], p[1], 0.5, 0.0});
    for (const auto& p : t3) s.push_back({"LevelTree3.png", p[0], p[1], 0.5, 0.1});
    const double lv[][4] = {{126, 210, 0, -120}, {384, 179, 0, -100}, {655, 258, 0, -90}, {416, 448, 0, -100},
                            {134, 562, 0, -90},  {359, 677, 0, -100}, {657, 536, 0, -110}, {642, 845, 0, -120},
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

std::vector<Sprite> gajraScene(const int design[4], bool withFrame) {
    std::vector<Sprite> s;
    if (withFrame) s.push_back({"GV_bg.png", 384, 512});
    s.push_back({"GV_Girl.png", 302, 417});
    const auto item = [&](int panel, double x, double y) {
        return Sprite{"GV_Panel" + std::to_string(panel) + "_UI" + std::to_string(design[panel - 1]) + ".png", x, y};
    };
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

}  // namespace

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
        const double ox = ((d - 1) % 5) * 768.0 * 0.5, oy = (d > 5 ? 0 : 1) * 1024.0 * 0.5;
        for (Sprite sp : gajraScene(each, false)) {
            sp.x = ox + sp.x * 0.5;
            sp.y = oy + sp.y * 0.5;
            sp.scale *= 0.5;
            all.push_back(sp);
        }
    }
    st.compose(outDir + "/preview-gajra-designs.png", 5 * 384, 2 * 512, all);
    return st.missing();
}

}  // namespace art
