/*
 * Paints small frames with a software renderer into a surface in memory and reads single pixels
 * back. Each test builds a frame of looks and boxes, hands it to paint and then asks pixel or
 * white for the result, while bad files are checked through the errors the console has gathered.
 * Pictures come from TestFiles, where an entry in replaced stands in for the file of that name.
 */
#include "engine/sdl/painter.h"

#include "app/sdl_app.h"
#include "scenes/song_list.h"
#include "tests/support/rig.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A picture of one pixel, in the plainest format that can be loaded.
std::string dot(const std::string& redGreenBlue) { return "P3 1 1 255 " + redGreenBlue + "\n"; }

/// Paints on a surface of 200 by 100 pixels.
struct Painting : testing::Test, TestConsole {
    // The surface stays at 200 by 100 pixels and the size in points shrinks as the scale grows: at
    // scale 2 the frame is 100 by 50 points. The flush is needed because SDL may queue its
    // drawing, and pixel reads the surface directly.
    void paint(const Frame& frame, double scale = 1) {
        painter.paint(frame, {{200 / scale, 100 / scale}, {200, 100}});
        SDL_RenderFlush(renderer.get());
    }
    std::array<int, 3> pixel(int x, int y) const {
        // Four bytes to a pixel and 200 pixels to a row, which holds only for the size and format
        // the surface is created with below.
        const auto* bytes = static_cast<const Uint8*>(surface->pixels) + 4L * (200 * y + x);
        return {bytes[0], bytes[1], bytes[2]};
    }
    /// How much of the middle row is white, in pixels.
    int white() const {
        int count = 0;
        for (int x = 0; x < 200; ++x) {
            // Only the blue byte is looked at, so blue paint would count as white too.
            count += pixel(x, 50)[2] > 128 ? 1 : 0;
        }
        return count;
    }

    TestFiles files;
    // The order of these members matters: the renderer draws into the surface and the painter uses
    // the renderer, so they are built in this order and destroyed in reverse.
    sdl::Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32)};
    sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{
        SDL_CreateSoftwareRenderer(surface.get())};
    sdl::Painter painter{*renderer, files, console(), app::windowSettings().paint};
    const Box whole{{100, 50}, {200, 100}};
};

TEST_F(Painting, PrefersADoubledPictureFromScaleTwoWhereThereIsAGoodOne) {
    files.replaced = {{"a.png", dot("255 0 0")},
                      {"a@2x.png", dot("0 255 0")},
                      {"b.png", dot("0 0 255")},
                      {"c.png", dot("9 9 9")},
                      {"c@2x.png", "rubbish"}};
    const Frame frame{{PictureLook{"a.png"}, {{10, 10}, {20, 20}}},
                      {PictureLook{"b.png"}, {{30, 10}, {20, 20}}},
                      {PictureLook{"c.png"}, {{50, 10}, {20, 20}}}};
    paint(frame, 1.9);
    EXPECT_THAT(pixel(20, 20), ElementsAre(255, 0, 0));
    paint(frame, 2);
    // The box of a.png now covers pixels 0 to 40, where at 1.9 it ended at 38. So this pixel shows
    // the picture stretched to the new size, but still the plain one, until forgetTextures has it
    // loaded again.
    EXPECT_THAT(pixel(39, 39), ElementsAre(255, 0, 0)) << "stretched until the size has settled";
    painter.forgetTextures();
    paint(frame, 2);
    EXPECT_THAT(pixel(20, 20), ElementsAre(0, 255, 0));
    EXPECT_THAT(pixel(60, 20), ElementsAre(0, 0, 255));
    EXPECT_THAT(pixel(100, 20), ElementsAre(9, 9, 9));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("c@2x.png")));
}

TEST_F(Painting, APictureWithClearRowsKeepsItsPlace) {
    // String 6 lies at y 1002.5 of 1125; above the neck the board is clear.
    paint({{Colour{0, 0, 255}, whole}, {PictureLook{"fret.png"}, whole}});
    EXPECT_THAT(pixel(100, 40), ElementsAre(0, 0, 255));
    // On 100 rows the first string, at 577.5 of 1125, falls on row 51 and the sixth, at 1002.5, on
    // row 89. Rows 40 and 99 lie outside the neck and must let the blue through.
    EXPECT_LT(pixel(100, 51)[2], 200);
    EXPECT_LT(pixel(100, 89)[2], 200);
    EXPECT_GT(pixel(100, 99)[2], 200);
}

TEST_F(Painting, APictureShowsItsShareFromTheLeft) {
    files.replaced["a.png"] = "P3 4 1 255 255 0 0 0 255 0 0 255 0 0 255 0\n";
    paint({{Colour{0, 0, 255}, whole}, {PictureLook{"a.png", 0.25}, whole}});
    // A quarter of 200 pixels ends at 50. Were the whole picture squeezed into that quarter, pixel
    // 25 would be green instead of red.
    EXPECT_THAT(pixel(25, 50), ElementsAre(255, 0, 0));
    EXPECT_THAT(pixel(55, 50), ElementsAre(0, 0, 255));
}

TEST_F(Painting, EachTextIsSetAsItselfAndAtTheScaleOfTheScreen) {
    const auto inkOf = [&](const std::string& text, double scale) {
        // Dividing the centre by the scale keeps the text on the middle of the surface, so white
        // always cuts through the same row.
        paint({{TextLook{text, {systemFont, 80}}, {whole.centre * (1 / scale), {}}}}, scale);
        return white();
    };
    const int stroke = inkOf("I", 1);
    ASSERT_GT(stroke, 5);
    // The same font with another text, then the same text at another scale: a drawing kept from an
    // earlier call and used again would give the wrong width.
    EXPECT_NEAR(inkOf("III", 1), 3 * stroke, 3);
    EXPECT_NEAR(inkOf("I", 2), 2 * stroke, 3);
}

TEST_F(Painting, ALayerFadesAsAWhole) {
    paint({{Colour{200, 0, 0}, whole},
           {LayerStart{}, whole},
           {Colour{0, 200, 0}, whole},
           {Colour{0, 0, 200}, whole},
           {LayerEnd{}, whole, 0.5}});
    const auto half = testing::AllOf(testing::Ge(98), testing::Le(102));
    // Inside the layer blue hides green entirely, and half of that over the red gives (100, 0,
    // 100). Fading each colour by itself would leave some green: (100, 100, 0) after the first and
    // (50, 50, 100) after the second.
    EXPECT_THAT(pixel(100, 50), ElementsAre(half, 0, half));
}

TEST_F(Painting, NamesEachBadPictureOrFontOnceAndGoesOn) {
    files.replaced = {{"info.png", files.read("info.png")->replace(300, 4, "dirt")},
                      {"bg.jpg", files.read("bg.jpg")->substr(0, 20000)},
                      {"osaka-re.ttf", files.read("osaka-re.ttf")->substr(0, 3000)}};
    const Frame frame{{PictureLook{"absent.png"}, whole},
                      {PictureLook{"info.png"}, whole},
                      {PictureLook{"bg.jpg"}, whole},
                      {PictureLook{"lessons"}, whole}, // a folder
                      {TextLook{"HH", {"osaka-re.ttf", 60}}, whole}};
    // The faults must reach the console alone, with nothing written to stderr on the side. The
    // second paint, after forgetTextures, loads everything anew and still must not repeat an
    // error.
    testing::internal::CaptureStderr();
    paint(frame);
    painter.forgetTextures();
    paint(frame);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("absent.png"), HasSubstr("info.png"), HasSubstr("bg.jpg"),
                            HasSubstr("lessons"), HasSubstr("osaka-re.ttf")));
    EXPECT_GT(white(), 0) << "the other font stands in";
}

TEST_F(Painting, NoMenuLabelReachesUnderTheInfoButton) {
    Rig rig;
    for (const auto& [key, label] : scenes::readLabels(rig.engine.platform)) {
        // The sum takes 200 as the x where a label starts, so this is its right end against the
        // left edge of the button.
        EXPECT_LT(200 + painter.measure({label, {systemFont, 70}}).width,
                  rig.boxOf("info.png").left())
            << label;
    }
}

} // namespace
