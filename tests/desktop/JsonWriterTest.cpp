// The dump writer: what a JSON reader gets back must be what was written.
#include "desktop/driver/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using runner::JsonWriter;

TEST(JsonWriter, QuotesEscapesAndKeepsUtf8) {
    // The number of U+FFFD marks matters. A sequence cut short after a valid start gives one mark,
    // as for e0 a4. Bytes that cannot belong together give one each: two for c0 af, three for the
    // surrogate ed a0 80.
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"SLOW or NO INTERNET\nPlease", "\"SLOW or NO INTERNET\\nPlease\""},
        {"tab\there", "\"tab\\there\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x01\x1f", "\"\\u0001\\u001f\""},
        {"mehndi \xe0\xa4\xae\xe0\xa5\x87", "\"mehndi \xe0\xa4\xae\xe0\xa5\x87\""},
        {"emoji \xf0\x9f\x92\x8d", "\"emoji \xf0\x9f\x92\x8d\""},
        // Broken UTF-8 must not make the file unreadable: U+FFFD in its place.
        {"bad \xff end", "\"bad \xef\xbf\xbd end\""},
        {"cut \xe0\xa4", "\"cut \xef\xbf\xbd\""},
        {"overlong \xc0\xaf", "\"overlong \xef\xbf\xbd\xef\xbf\xbd\""},
        {"surrogate \xed\xa0\x80", "\"surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonWriter::quote(c.in), c.out) << c.in;
}

TEST(JsonWriter, FloatsReadBackExactly) {
    // Includes the extremes: the smallest normal float, the largest float, and 1e-45f, which is
    // the smallest subnormal.
    const float values[] = {1.17549435e-38f, 0.016666668f, 1.0f / 3, 0.75f, -128.5f, std::numeric_limits<float>::max(),
                            1e-45f,          0.0f};
    for (float v : values) {
        const std::string text = JsonWriter::number(v);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
    }
    EXPECT_EQ(JsonWriter::number(1.17549435e-38f), "1.17549435e-38");
    EXPECT_EQ(JsonWriter::number(0.75f), "0.75");
    // Whole numbers stay recognisably real.
    EXPECT_EQ(JsonWriter::number(1.0f), "1.0");
    EXPECT_EQ(JsonWriter::number(-128.0f), "-128.0");
    EXPECT_EQ(JsonWriter::number(0.0), "0.0");
    // Nine significant digits are enough to restore any float. The nearest float to 1e20 is
    // 100000002004087734272, hence the 2 at the end.
    EXPECT_EQ(JsonWriter::number(1e20f), "1.00000002e+20");
    // Lies between two neighbouring floats, so it would come back as 2.0 if doubles were narrowed
    // on the way out.
    const double d = 2.0000000596046448;
    EXPECT_EQ(std::strtod(JsonWriter::number(d).c_str(), nullptr), d);
}

// JSON has no way to write NaN or infinity, and a bare nan would make the whole dump unreadable.
TEST(JsonWriter, NonFiniteNumbersAreNull) {
    EXPECT_EQ(JsonWriter::number(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_EQ(JsonWriter::number(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(JsonWriter::number(-std::numeric_limits<double>::infinity()), "null");
}

// Each value follows its key, and the writer places commas and line breaks itself.
TEST(JsonWriter, NestsWithCommasInTheRightPlaces) {
    JsonWriter json;
    json.beginObject();
    json.member("a", 1);
    json.key("empty");
    // An empty container closes on the same line, with no break or indent inside.
    json.beginArray();
    json.endArray();
    json.key("point");
    // Passing true keeps a container on one line, with ", " between its items.
    json.beginArray(true);
    json.value(1.5f);
    json.value(-2.0f);
    json.endArray();
    json.key("list");
    json.beginArray();
    json.beginObject(true);
    json.member("t", 0.5);
    json.member("ok", true);
    json.endObject();
    // An empty object after a full one: the comma depends on there being an earlier item, not on
    // what this one holds.
    json.beginObject(true);
    json.endObject();
    json.endArray();
    json.key("nothing");
    // The last member, so no comma may follow it; closing the outermost object ends the text with
    // a newline.
    json.null();
    json.endObject();
    EXPECT_EQ(json.text(),
              "{\n"
              "  \"a\": 1,\n"
              "  \"empty\": [],\n"
              "  \"point\": [1.5, -2.0],\n"
              "  \"list\": [\n"
              "    {\"t\": 0.5, \"ok\": true},\n"
              "    {}\n"
              "  ],\n"
              "  \"nothing\": null\n"
              "}\n");
}

}  // namespace
