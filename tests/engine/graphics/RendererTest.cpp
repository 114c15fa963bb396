#include <atomic>
#include <fstream>
#include <map>
#include <thread>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/gpu/GpuTextures.h"
#include "engine/input/Screen.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/RawImage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ProcessMemory.h"

#ifdef HEAP_IS_SANITIZED
#include <sanitizer/allocator_interface.h>
#endif

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kClear{};

class RendererTest : public EngineTest {
protected:
    RendererTest() { Renderer::Invalidate(); }

    // On a stage of 100 × 100 units, a pixel each.
    Node* Build(const std::string& children) {
        return stage = Templates::FromText("<Node size='100'>" + children + "</Node>");
    }
    Color32 PixelAt(int x, int y) { return Renderer::CaptureNode(*stage, {100, 100}).At(x + 50, y + 50); }

    bool DrawsAgain() { return Renderer::DrawFrame(Scenes::Root(), Screen::kCanvasSize); }

    Node* stage = nullptr;
};

// Stands for the back buffer of a window of the canvas's size that shows parts of it and is never swapped, in place of
// the offscreen context's own, which is a pixel.
class BackBuffer {
public:
    BackBuffer() {
        Renderer::Prepare(Texture::Create(Bitmap(1, 1)));  // opens the context
        glGenRenderbuffers(1, &target);
        glBindRenderbuffer(GL_RENDERBUFFER, target);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Screen::kCanvasSize.x, Screen::kCanvasSize.y);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);
    }
    BackBuffer(const BackBuffer&) = delete;
    ~BackBuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &target);
    }

private:
    GLuint target = 0;
    GLuint framebuffer = 0;
};

TEST_F(RendererTest, DrawsBySortOrderThenTreeOrderAndInheritsAlpha) {
    Build(R"(<Node order="1"><Image color="#FF0000" size="10"/></Node>
             <Image color="#00FF00" size="40"/>
             <Image color="#0000FF" size="20"/>
             <Node alpha="0.5" pos="0 40"><Image color="#FF0000" size="10"/></Node>
             <Node visible="false"><Image color="#FF0000" size="100"/></Node>)");
    EXPECT_EQ(PixelAt(0, 0), kRed);
    EXPECT_EQ(PixelAt(8, 0), kBlue);
    EXPECT_EQ(PixelAt(15, 0), kGreen);
    EXPECT_EQ(PixelAt(0, 40), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(PixelAt(0, -40), kClear);
}

TEST_F(RendererTest, ShapesCoverWhatTheyShould) {
    const struct {
        const char* xml;
        Vec2i inside;
        Vec2i outside;
    } cases[] = {
        {R"(<Node size="20" clips="true"><Image color="#FF0000" size="90" order="3"/></Node>)", {9, 9}, {11, 9}},
        {R"(<Mask sprite="ui/rounded" size="90"><Image color="#FF0000" size="99"/></Mask>)", {18, 43}, {41, 41}},
        {R"(<Image sprite="ui/rounded" color="#FF0000" size="90"/>)", {18, 43}, {41, 41}},
        {R"(<Image color="#FF0000" size="80" fill="horizontal" fillAmount="0.25"/>)", {-21, 0}, {-19, 0}},
        {R"(<Image color="#FF0000" size="80" fill="vertical" fillAmount="0.25" flipY="true"/>)", {0, 21}, {0, 18}},
        {R"(<Image color="#FF0000" size="80" fill="radial" fillAmount="0.3"/>)", {38, -5}, {20, -20}},
        {R"(<Polyline points="-30 0 20 0 20 30" lineWidth="20" color="#FF0000"/>)", {25, -6}, {28, -9}},
        {R"(<Polyline points="-40 0 40 0" lineWidth="4" dash="10" gap="20" color="#FF0000"/>)", {5, 0}, {-10, 0}},
    };
    for (const auto& [xml, inside, outside] : cases) {
        Build(xml);
        EXPECT_EQ(PixelAt(inside.x, inside.y), kRed) << xml;
        EXPECT_EQ(PixelAt(outside.x, outside.y), kClear) << xml;
    }
}

// The last opaque colour over the whole area is cleared in place of drawing it and what lies under it. A sheet's
// sprite under and over it keeps the colour a batch of its own.
TEST_F(RendererTest, AColourOverTheWholeAreaCoversWhatIsUnderItOnlyWhereItIsOpaque) {
    constexpr Color32 kHalfGreenOverRed{127, 128, 0, 255};
    const struct {
        const char* over;
        Color32 left;  // of the middle
        Color32 right;
    } cases[] = {
        {R"(<Image color="#00FF00" size="100"/><Image sprite="ui/rounded" color="#0000FF" size="20" pos="-40 0"/>)",
         kBlue, kGreen},
        {R"(<Image color="#00FF0080" size="100"/>)", kHalfGreenOverRed, kHalfGreenOverRed},
        {R"(<Node alpha="0.5"><Image color="#00FF00" size="100"/></Node>)", kHalfGreenOverRed, kHalfGreenOverRed},
        {R"(<Image color="#00FF00" size="100" fill="horizontal" fillAmount="0.5"/>)", kGreen, kRed},
        {R"(<Image color="#00FF00" size="100" material="grey"/>)", {150, 150, 150, 255}, {150, 150, 150, 255}},
    };
    for (const auto& [over, left, right] : cases) {
        Build(std::string(R"(<Image sprite="ui/rounded" color="#FF0000" size="100"/>)") + over);
        EXPECT_EQ(PixelAt(-45, 0), left) << over;
        EXPECT_EQ(PixelAt(20, 0), right) << over;
    }
}

TEST_F(RendererTest, MaterialsRecolour) {
    Graphic* image = Build(R"(<Image color="#FF0000" size="10"/>)")->GetInChildren<Graphic>();
    image->material = Material::HueShift(120);
    EXPECT_EQ(PixelAt(0, 0), kGreen);
    image->material = Material::Grey();
    const Color32 grey = PixelAt(0, 0);
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);
}

TEST_F(RendererTest, ACameraShowsItsWorldWhereItSaysThatItDoes) {
    Camera* camera = Build(R"(<Camera size="60 40" pos="10 0" scale="-1 1" orthographicSize="2" lookAt="5 5">
                                <Node>
                                  <Image color="#0000FF" size="99"/>
                                  <Image color="#FF0000" size="0.5" pos="7 6"/>
                                </Node>
                              </Camera>)")
                         ->GetInChildren<Camera>();
    EXPECT_EQ(camera->WorldToCanvas({7, 6}), Vec2(-10, 10));
    EXPECT_LT(glm::distance(camera->CanvasToWorld({-10, 10}), Vec2(7, 6)), 1e-4f);
    EXPECT_EQ(PixelAt(-10, 10), kRed);
    EXPECT_EQ(PixelAt(0, 19), kBlue);
    EXPECT_EQ(PixelAt(0, 21), kClear);
    EXPECT_EQ(camera->Capture({60, 40}).At(50, 30), kRed);
}

TEST_F(RendererTest, DrawsAFrameAgainOnlyWhenSomethingHasChanged) {
    RawImage* image = Build(R"(<RawImage size="100"/><Label text="12"/>)")->GetInChildren<RawImage>();
    image->texture = Texture::Create(Bitmap(2, 2, kBlue), Filter::Point);
    EXPECT_TRUE(DrawsAgain());
    EXPECT_FALSE(DrawsAgain());

    image->texture->SetPixel(1, 0, kRed);
    EXPECT_TRUE(DrawsAgain());
    EXPECT_EQ(PixelAt(40, -40), kRed);
    EXPECT_EQ(PixelAt(40, 40), kBlue);

    stage->GetInChildren<Label>()->SetText("13");
    EXPECT_TRUE(DrawsAgain());
    for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(DrawsAgain());
}

// A line keeps its triangles from frame to frame, and makes them again where its points, its colour or the size of a
// pixel under it have changed: in the window's frames and in a picture of another size.
TEST_F(RendererTest, ALineIsDrawnAnewWhereItsPointsOrItsColourChange) {
    Build(R"(<Image color="#0000FF" size="100"/><Polyline points="-40 30 40 30" lineWidth="6" color="#FF0000"/>)");
    Polyline* line = stage->GetInChildren<Polyline>();
    EXPECT_TRUE(DrawsAgain());
    EXPECT_EQ(PixelAt(-20, 30), kRed);

    line->points = {{-40, -30}, {40, -30}};
    EXPECT_TRUE(DrawsAgain());
    EXPECT_EQ(PixelAt(-20, 30), kBlue);
    EXPECT_EQ(PixelAt(-20, -30), kRed);

    line->color = Color::Rgb(0x00FF00);
    EXPECT_TRUE(DrawsAgain());
    EXPECT_EQ(PixelAt(-20, -30), kGreen);
    EXPECT_EQ(Renderer::CaptureNode(*stage, {50, 50}).At(15, 10), kGreen);
    EXPECT_FALSE(DrawsAgain());
}

TEST_F(RendererTest, APictureWantedIsReadFromTheNextFrameDrawnOrDrawnOffTheScreen) {
    Build(R"(<Image color="#0000FF" size="1000"/>)");
    EXPECT_TRUE(DrawsAgain());
    EXPECT_FALSE(DrawsAgain());
    Renderer::WantPicture();
    EXPECT_TRUE(DrawsAgain()) << "drawn for the picture, though nothing changed";
    EXPECT_FALSE(Renderer::PictureWanted());
    EXPECT_EQ(Renderer::TakePicture().Size(), Vec2i(Screen::kCanvasSize));

    Renderer::WantPicture();
    const Bitmap drawnOffTheScreen = Renderer::TakePicture();
    EXPECT_FALSE(Renderer::PictureWanted());
    EXPECT_EQ(drawnOffTheScreen.At(288, 512), kBlue);
    EXPECT_FALSE(DrawsAgain()) << "no longer wanted";
}

// Where little changes, only that is drawn again: into a kept picture where the window is swapped, and into the
// window's own back buffer where it shows parts of it. Either must give the picture drawn whole, every node that
// changed drawn where it is now. (The first frame is drawn whole; where the window is swapped, so is the second, into
// the kept picture.)
class DrawnWhereChanged : public RendererTest, public testing::WithParamInterface<bool> {};

TEST_P(DrawnWhereChanged, AFrameDrawnAgainWhereItChangedIsTheFrameDrawnWhole) {
    const bool inParts = GetParam();
    std::optional<BackBuffer> backBuffer;
    if (inParts) backBuffer.emplace();
    std::vector<Rect> parts;
    const auto drawsAgain = [&] {
        return Renderer::DrawFrame(Scenes::Root(), Screen::kCanvasSize, inParts ? &parts : nullptr);
    };
    Build(R"(<Image color="#0000FF" size="1000"/>
             <Image name="still" color="#00FF00" size="60 20" pos="0 -30"/>
             <Image name="moving" color="#FF000080" size="20" pos="-30 0"/>
             <Image name="fading" color="#FFFFFF" size="10" pos="30 30"/>
             <Label name="count" text="1" size="40" pos="-30 30"/>)");
    Node* moving = stage->Find("moving");
    for (const float x : {-30.f, -20.f}) {
        moving->SetPosition({x, 0});
        EXPECT_TRUE(drawsAgain());
    }
    EXPECT_FALSE(drawsAgain());
    moving->SetPosition({30, -20});
    stage->Find("fading")->alpha = 0.5f;
    stage->Find("count")->Get<Label>()->SetText("2");
    Renderer::WantPicture();
    EXPECT_TRUE(drawsAgain());
    if (inParts) EXPECT_FALSE(parts.empty()) << "drawn where it changed alone";
    const Bitmap drawnWhereChanged = Renderer::TakePicture();
    const Bitmap drawnWhole = Renderer::CaptureScreen();
    ASSERT_EQ(drawnWhereChanged.Size(), drawnWhole.Size());
    EXPECT_TRUE(std::ranges::equal(drawnWhereChanged.Pixels(), drawnWhole.Pixels()));
    const Vec2i middle(Screen::kCanvasSize / 2.f);
    EXPECT_EQ(drawnWhereChanged.At(middle.x - 20, middle.y), kBlue) << "where the moving one was";
}

INSTANTIATE_TEST_SUITE_P(Windows, DrawnWhereChanged, testing::Bool(),
                         [](const auto& window) { return window.param ? "ShownInParts" : "Swapped"; });

// However many changes lie far apart, they are drawn apart, in a few areas that together are a small part of the
// window; and a window that shows parts of its picture is told those.
TEST_F(RendererTest, ManyChangesFarApartAreDrawnInAFewSmallAreas) {
    std::string children = R"(<Image color="#0000FF" size="1000"/>)";
    for (const int x : {-240, 0, 240}) {
        for (const int y : {-420, -140, 140, 420})
            children += fmt::format(R"(<Image color="#FF0000" size="8" pos="{} {}"/>)", x, y);
    }
    Build(children);
    const BackBuffer backBuffer;
    std::vector<Rect> parts;
    const auto movedAndDrawn = [&] {
        for (Image* image : stage->GetAllInChildren<Image>()) {
            if (image->node->Size().x < 10) image->node->SetPosition(image->node->Position() + Vec2(2, 0));
        }
        return Renderer::DrawFrame(Scenes::Root(), Screen::kCanvasSize, &parts);
    };
    EXPECT_TRUE(movedAndDrawn());
    EXPECT_TRUE(parts.empty()) << "the first frame, drawn whole";

    Renderer::WantPicture();
    EXPECT_TRUE(movedAndDrawn());
    EXPECT_THAT(parts, testing::SizeIs(testing::AllOf(testing::Gt(0), testing::Le(16))));
    float area = 0;
    for (const Rect& part : parts) area += part.Width() * part.Height();
    EXPECT_LT(area, 0.05f * Screen::kCanvasSize.x * Screen::kCanvasSize.y);
    EXPECT_TRUE(std::ranges::equal(Renderer::TakePicture().Pixels(), Renderer::CaptureScreen().Pixels()));
}

// Changes that overlap are drawn where they lie and nowhere else: not in one box around them all, nor any pixel twice.
TEST_F(RendererTest, OverlappingChangesAreDrawnInAreasThatMeetWithoutTheBoxAroundThem) {
    Build(R"(<Image color="#0000FF" size="1000"/>
             <Image name="low" color="#FF0000" size="40" pos="-15 -15"/>
             <Image name="high" color="#00FF00" size="40" pos="15 15"/>)");
    const BackBuffer backBuffer;
    std::vector<Rect> parts;
    const auto movedAndDrawn = [&] {
        for (const char* name : {"low", "high"}) {
            Node* square = stage->Find(name);
            square->SetPosition(square->Position() + Vec2(1, 0));
        }
        return Renderer::DrawFrame(Scenes::Root(), Screen::kCanvasSize, &parts);
    };
    EXPECT_TRUE(movedAndDrawn());
    Renderer::WantPicture();
    EXPECT_TRUE(movedAndDrawn());
    ASSERT_FALSE(parts.empty());
    Rect around = parts.front();
    float drawn = 0;
    for (size_t part = 0; part < parts.size(); ++part) {
        around = around.Union(parts[part]);
        drawn += parts[part].Width() * parts[part].Height();
        for (size_t other = part + 1; other < parts.size(); ++other)
            EXPECT_FALSE(parts[part].Overlaps(parts[other])) << part << " and " << other;
    }
    // Each square's changed area is 41 × 40 pixels, a pixel more on each side at most, and the two share 11 × 10.
    EXPECT_LE(drawn, 2 * 43 * 42 - 11 * 10);
    EXPECT_LT(drawn, 0.7f * around.Width() * around.Height());
    EXPECT_TRUE(std::ranges::equal(Renderer::TakePicture().Pixels(), Renderer::CaptureScreen().Pixels()));
}

// A sheet of stripes one texel wide: its smaller levels are an even grey, and its largest shows the stripes.
constexpr int kStripesSide = 64;
TexturePtr StripesSheet() {
    return Texture::Deferred({kStripesSide, kStripesSide}, [] {
        Bitmap stripes(kStripesSide, kStripesSide);
        for (int y = 0; y < kStripesSide; ++y) {
            for (int x = 0; x < kStripesSide; ++x) stripes.At(x, y) = x % 2 ? kRed : Color32{0, 0, 0, 255};
        }
        return stripes;
    });
}

int MostUnlikeGrey(const Bitmap& picture, int left, int right) {
    int most = 0;
    for (int x = left; x < right; ++x) most = std::max(most, std::abs(picture.At(x + 50, 50).r - 128));
    return most;
}

TEST_F(RendererTest, ASheetIsSmoothWhenDrawnSmallAndSharpAtTheSizeOfItsArt) {
    RawImage* image = Build(R"(<RawImage/>)")->GetInChildren<RawImage>();
    image->texture = StripesSheet();
    const auto mostUnlikeGrey = [&](int side) {
        image->node->SetSize(Vec2(side));
        return MostUnlikeGrey(Renderer::CaptureNode(*stage, {100, 100}), 1 - side / 2, side / 2 - 1);
    };
    // Art is drawn at about two texels a pixel, and a little more where the window is smaller than the canvas.
    EXPECT_GT(mostUnlikeGrey(64), 64);
    EXPECT_GT(mostUnlikeGrey(29), 64);
    EXPECT_LT(mostUnlikeGrey(13), 8);
    EXPECT_GT(mostUnlikeGrey(29), 64) << "with the smaller levels at hand";
}

// Drawn at both sizes in one batch: the picture's level is then chosen pixel by pixel.
TEST_F(RendererTest, ASheetDrawnLargeAndSmallAtOnceIsSharpAndSmoothWhereEachIs) {
    Build(R"(<RawImage size="64" pos="-18 0"/><RawImage size="13" pos="32 0"/>)");
    const TexturePtr sheet = StripesSheet();
    for (RawImage* image : stage->GetAllInChildren<RawImage>()) image->texture = sheet;
    ASSERT_EQ(Renderer::Measure(*stage).drawCalls, 1);

    const Bitmap picture = Renderer::CaptureNode(*stage, {100, 100});
    EXPECT_GT(MostUnlikeGrey(picture, -49, 13), 64);
    EXPECT_LT(MostUnlikeGrey(picture, 27, 37), 8);
}

// Its smaller levels are then stale, and it is drawn small from its largest.
TEST_F(RendererTest, ASheetWrittenToAfterItWasDrawnSmallShowsWhatWasWrittenDrawnSmall) {
    RawImage* image = Build(R"(<RawImage size="13"/>)")->GetInChildren<RawImage>();
    image->texture = Texture::Deferred({64, 64}, [] { return Bitmap(64, 64, kBlue); });
    ASSERT_EQ(PixelAt(0, 0), kBlue);
    image->texture->Write(0, 0, Bitmap(64, 64, kGreen));
    EXPECT_EQ(PixelAt(0, 0), kGreen);
}

// Translucent, and of a height that leaves a last band of many rows or of one.
Bitmap Speckled(int height) {
    Bitmap picture(200, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            picture.At(x, y) = {uint8_t(x * 37 + y), uint8_t(y * 11), uint8_t(x ^ y), uint8_t(40 + (x * y) % 200)};
        }
    }
    return picture;
}

TEST_F(RendererTest, ASheetFetchedInBandsIsDrawnAsTheSameAsWholeAtEachOfItsLevels) {
    RawImage* image = Build(R"(<RawImage/>)")->GetInChildren<RawImage>();
    for (const int height : {2 * Texture::kBandRows + 9, 2 * Texture::kBandRows + 1}) {
        const Bitmap picture = Speckled(height);
        const TexturePtr whole = Texture::Deferred(picture.Size(), [&] { return picture; });
        const TexturePtr inBands = Texture::Deferred(picture.Size(), [&](const Texture::BandSink& sink) {
            for (int y = 0; y < height; y += Texture::kBandRows) {
                sink(picture.Cropped({0, y, picture.Width(), std::min(Texture::kBandRows, height - y)}));
            }
        });
        for (const float texelsPerPixel : {2.f, 4.f, 9.f}) {
            image->node->SetSize(Vec2(picture.Size()) / texelsPerPixel);
            image->texture = whole;
            const Bitmap expected = Renderer::CaptureNode(*stage, {100, 100});
            image->texture = inBands;
            EXPECT_EQ(Renderer::CaptureNode(*stage, {100, 100}), expected) << height << " at " << texelsPerPixel;
        }
    }
}

// What the process holds, and its peak since the last ResetPeak, in MiB.
#ifdef HEAP_IS_SANITIZED
// A sanitizer's allocator keeps freed blocks aside and shadows every byte, so what is resident says little of the heap;
// its hooks count the bytes allocated and not freed instead, every thread's, from the first reset on.
std::atomic<int64_t> heapInUse = 0;
std::atomic<int64_t> heapPeak = 0;
void CountAllocated(const volatile void*, size_t size) {
    const int64_t inUse = heapInUse += int64_t(size);
    for (int64_t peak = heapPeak; inUse > peak && !heapPeak.compare_exchange_weak(peak, inUse);) {
    }
}
void CountFreed(const volatile void* block) {
    if (block) heapInUse -= int64_t(__sanitizer_get_allocated_size(block));
}
double HeldMib() {
    return double(heapInUse) / (1 << 20);
}
double PeakMib() {
    return double(heapPeak) / (1 << 20);
}
void ResetPeak() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocated, CountFreed) != 0;
    ASSERT_TRUE(installed);
    heapPeak = heapInUse.load();
}
#else
double HeldMib() {
    return ProcessMib("VmRSS:");
}
double PeakMib() {
    return ProcessMib("VmHWM:");
}
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
#endif

// The software renderer keeps every level in the process: a sheet drawn small holds its three levels, and while it is
// uploaded little more, where the levels were held apart and then copied in together.
TEST_F(RendererTest, ASheetUploadedWithItsSmallerLevelsHoldsLittleMoreThanThemWhileItIsUploaded) {
    constexpr Vec2i kSize(2048, 2048);
    constexpr double kLevelsMib = 4.0 * kSize.x * kSize.y * 4 / 3 / (1 << 20);
    const auto sheet = [](Vec2i size) {
        return Texture::Deferred(size, [size](const Texture::BandSink& sink) {
            for (int y = 0; y < size.y; y += Texture::kBandRows) sink(Bitmap(size.x, Texture::kBandRows, kBlue));
        });
    };
    RawImage* image = Build(R"(<RawImage size="4"/>)")->GetInChildren<RawImage>();
    image->texture = sheet({256, 256});  // so that the shader is made before what is measured
    ASSERT_EQ(PixelAt(0, 0), kBlue);

    image->texture = sheet(kSize);
    ResetPeak();
    const double before = HeldMib();
    ASSERT_EQ(PixelAt(0, 0), kBlue);
    EXPECT_GT(PeakMib() - before, 0.9 * kLevelsMib) << "the levels are not where they are counted";
    EXPECT_LT(PeakMib() - before, 1.25 * kLevelsMib);
}

TEST_F(RendererTest, ATextureIsLetGoOnceItHasNotBeenDrawnForTenSecondsOfFramesDrawnOrNot) {
    int fetches = 0;
    RawImage* image = Build(R"(<RawImage size="10"/>)")->GetInChildren<RawImage>();
    const TexturePtr sheet = Texture::Deferred({4, 4}, [&] {
        ++fetches;
        return Bitmap(4, 4, kBlue);
    });
    image->texture = sheet;
    PixelAt(0, 0);
    RunFor(11);
    EXPECT_EQ(PixelAt(0, 0), kBlue);
    EXPECT_EQ(fetches, 1) << "drawn again before it was let go";

    RunFor(11);
    image->texture = Texture::Create(Bitmap(4, 4, kRed));
    PixelAt(0, 0);
    image->texture = sheet;
    EXPECT_EQ(PixelAt(0, 0), kBlue);
    EXPECT_EQ(fetches, 2);
}

// An atlas keeps no pixels of its own: what was written before its first draw and after it must show, and it is never
// let go, since nothing could upload it again.
TEST_F(RendererTest, ABlankTextureShowsWhatWasWrittenBeforeAndAfterItsFirstDrawAndIsKeptUndrawn) {
    RawImage* image = Build(R"(<RawImage size="40"/>)")->GetInChildren<RawImage>();
    const TexturePtr atlas = Texture::Blank({4, 4});
    atlas->Write(0, 0, Bitmap(2, 4, kGreen));
    atlas->Write(0, 0, Bitmap(2, 4, kRed));
    image->texture = atlas;
    EXPECT_EQ(PixelAt(-10, 0), kRed);
    EXPECT_EQ(PixelAt(10, 0), kClear);

    atlas->Write(2, 0, Bitmap(4, 4, kBlue));  // half of it beyond the edge
    EXPECT_EQ(PixelAt(10, 0), kBlue);
    EXPECT_EQ(PixelAt(-10, 0), kRed);

    RunFor(11);
    image->texture = Texture::Create(Bitmap(4, 4, kGreen));
    EXPECT_EQ(PixelAt(0, 0), kGreen);  // a frame drawn, after which what has not been drawn for long goes
    image->texture = atlas;
    EXPECT_EQ(PixelAt(-10, 0), kRed);
    EXPECT_EQ(PixelAt(10, 0), kBlue);
}

TEST_F(RendererTest, PicturesLeftBehindGoOnceTheNextScreenIsDrawnAndNotBefore) {
    std::map<std::string, int> fetches;
    std::map<std::string, TexturePtr> sheets;
    for (const std::string name : {"own", "shared", "kept", "readied"}) {
        sheets[name] = Texture::Deferred({4, 4}, [&fetches, name] {
            ++fetches[name];
            return Bitmap(4, 4, kBlue);
        });
    }
    const auto show = [&](const std::vector<std::string>& names) {
        Scenes::Active().Destroy();
        Step();
        std::string children;
        for (size_t i = 0; i < names.size(); ++i) children += fmt::format(R"(<RawImage size="4" pos="{} 0"/>)", 5 * i);
        const std::vector<RawImage*> images = Build(children)->GetAllInChildren<RawImage>();
        for (size_t i = 0; i < names.size(); ++i) images[i]->texture = sheets[names[i]];
        DrawsAgain();
    };
    const auto ready = [&] {
        while (!Renderer::Prepare(sheets["readied"])) {
        }
    };
    const std::vector<std::string> all{"own", "shared", "kept", "readied"};
    show({"own", "shared", "kept"});
    ready();
    show({"kept"});
    show(all);
    EXPECT_EQ(fetches, (std::map<std::string, int>{{"own", 1}, {"shared", 1}, {"kept", 1}, {"readied", 1}}))
        << "another screen keeps what the screens before it drew";

    fetches.clear();
    sheets["readied"] = Texture::Deferred({4, 4}, [&fetches] {
        ++fetches["readied"];
        return Bitmap(4, 4, kBlue);
    });
    show({"own", "shared", "kept"});
    ready();
    Renderer::LetGoOfPicturesLeftBehind({sheets["own"], sheets["kept"]});
    DrawsAgain();
    show({"kept"});
    show(all);
    EXPECT_EQ(fetches, (std::map<std::string, int>{{"own", 1}, {"readied", 1}}))
        << "what the screen left named as its own went, unless the next drew it, and what was readied for later stayed";
}

// Sheets drawn small, so that each has its smaller levels too: two more than the renderer keeps of what a frame
// does not draw.
TEST_F(RendererTest, PastItsBudgetTheTextureDrawnLongestAgoIsLetGoButNeverOneThatTheFrameDraws) {
    constexpr Vec2i kSheetSize(4096, 1024);
    constexpr size_t kSheetBytes = size_t(4) * kSheetSize.x * kSheetSize.y * 4 / 3;
    const int sheets = GpuTextures::kKeptBytes / kSheetBytes + 2;
    std::string children;
    for (int i = 0; i < sheets; ++i) children += fmt::format(R"(<RawImage size="4" pos="{} 0"/>)", 5 * i - 45);
    const std::vector<RawImage*> images = Build(children)->GetAllInChildren<RawImage>();
    std::vector<int> fetches(sheets);
    for (int i = 0; i < sheets; ++i) {
        images[i]->texture = Texture::Deferred(kSheetSize, [&fetches, i] {
            ++fetches[i];
            return Bitmap(kSheetSize.x, kSheetSize.y, kBlue);
        });
    }
    const auto drawOnly = [&](int drawn) {
        for (int i = 0; i < sheets; ++i) images[i]->node->SetActive(drawn < 0 || i == drawn);
        PixelAt(0, 0);
        Step();
    };

    for (int i = 0; i < sheets; ++i) drawOnly(i);
    drawOnly(sheets - 2);
    drawOnly(0);
    std::vector<int> once(sheets, 1);
    once[0] = 2;
    EXPECT_EQ(fetches, once) << "the first sheet was let go, and none drawn since";

    drawOnly(-1);
    drawOnly(-1);
    EXPECT_EQ(PixelAt(-45, 0), kBlue);
    once[1] = once[2] = 2;
    EXPECT_EQ(fetches, once) << "only those let go before were fetched again, once, by the frames that draw them all";
}

// Red and blue columns, a texel wide.
Bitmap Stripes() {
    Bitmap stripes(32, 32, kBlue);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; x += 2) stripes.At(x, y) = kRed;
    }
    return stripes;
}

TEST_F(RendererTest, APreparedSheetIsReadOnAWorkerUploadedALevelACallAndDrawnSmallWithoutAnotherUpload) {
    std::atomic<std::thread::id> readOn;
    RawImage* image = Build(R"(<RawImage size="8"/>)")->GetInChildren<RawImage>();
    image->texture = Texture::Deferred({32, 32}, [&] {
        readOn = std::this_thread::get_id();
        return Stripes();
    });
    EXPECT_FALSE(Renderer::Prepare(image->texture)) << "read";
    for (int level = 0; level <= GpuTextures::kDeepestLevel; ++level)
        EXPECT_FALSE(Renderer::Prepare(image->texture)) << "level " << level << " uploaded";
    EXPECT_NE(readOn.load(), std::this_thread::get_id());
    ASSERT_TRUE(Renderer::Prepare(image->texture));

    const uint64_t uploads = GpuTextures::UploadCount();
    const Color32 drawn = PixelAt(0, 0);
    EXPECT_EQ(GpuTextures::UploadCount(), uploads);
    EXPECT_NEAR(drawn.r, 128, 8) << "from a smaller level";
    EXPECT_NEAR(drawn.b, 128, 8);
}

TEST_F(RendererTest, ASheetPreparedToBeDrawnAtItsOwnSizeGetsItsLargestLevelAloneUntilItIsDrawnSmall) {
    RawImage* image = Build(R"(<RawImage size="32"/>)")->GetInChildren<RawImage>();
    image->texture = Texture::Deferred({32, 32}, [] { return Stripes(); });
    EXPECT_FALSE(Renderer::Prepare(image->texture, false)) << "read";
    EXPECT_FALSE(Renderer::Prepare(image->texture, false)) << "its largest level uploaded";
    ASSERT_TRUE(Renderer::Prepare(image->texture, false));

    const uint64_t uploads = GpuTextures::UploadCount();
    EXPECT_EQ(PixelAt(-16, 0), kRed);
    EXPECT_EQ(PixelAt(-15, 0), kBlue);
    EXPECT_EQ(GpuTextures::UploadCount(), uploads) << "drawn as it was prepared";

    image->node->SetSize(Vec2(8));
    const Color32 small = PixelAt(0, 0);
    EXPECT_EQ(GpuTextures::UploadCount(), uploads + 1) << "its smaller levels, once it is drawn small";
    EXPECT_NEAR(small.r, 128, 8);
    EXPECT_NEAR(small.b, 128, 8);
}

TEST_F(RendererTest, WhereNoWindowDrawsNothingIsPreparedToShow) {
    int fetches = 0;
    const TexturePtr texture = Texture::Deferred({4, 4}, [&] {
        ++fetches;
        return Bitmap(4, 4, kBlue);
    });
    EXPECT_TRUE(Renderer::PrepareToShow(texture, true));
    EXPECT_EQ(fetches, 0);
}

TEST_F(RendererTest, ASheetWrittenToWhileItIsPreparedIsUploadedAsWritten) {
    RawImage* image = Build(R"(<RawImage size="40"/>)")->GetInChildren<RawImage>();
    image->texture = Texture::Deferred({4, 4}, [] { return Bitmap(4, 4, kBlue); });
    EXPECT_FALSE(Renderer::Prepare(image->texture));
    image->texture->Write(0, 0, Bitmap(4, 4, kRed));
    for (int call = 0; call < 3 && !Renderer::Prepare(image->texture); ++call) {
    }
    EXPECT_TRUE(Renderer::Prepare(image->texture));
    EXPECT_EQ(PixelAt(0, 0), kRed);
}

TEST_F(RendererTest, ABoardOfNumberedCellsIsTwoBatches) {
    Build(R"(<Repeat count="200">
               <Image sprite="ui/stitch" pos="{i} 0"><Label text="{i}" order="1"/></Image>
             </Repeat>)");
    EXPECT_EQ(Renderer::Measure(Scenes::Root()).drawCalls, 2);
}

TEST_F(RendererTest, TextTakesItsMarkedColourAndOutlastsItsAtlasPage) {
    Label* label = Build(R"(<Label fontSize="90" color="#FF0000"/>)")->GetInChildren<Label>();
    for (int round = 0; round < 3; ++round) {
        label->SetText("<color=#00ff00>■</color>");
        EXPECT_EQ(PixelAt(0, 0), kGreen);
        for (int i = 0; i < 100; ++i) {
            label->SetText(std::to_string(1000 + round * 100 + i));
            Renderer::Measure(Scenes::Root());
        }
    }
}

TEST_F(RendererTest, AMissingSpriteFailsTheLoadWithItsLine) {
    EXPECT_THAT([] { Templates::FromText("<Node>\n<Image sprite='ui/nothing'/></Node>"); },
                testing::ThrowsMessage<TemplateError>(testing::HasSubstr(":2")));
}

}  // namespace
