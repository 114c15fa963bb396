#include "engine/graphics/ShrinkingDecoder.h"

#include <algorithm>
#include <array>

#include "engine/graphics/PngRows.h"

namespace {

// Where each pixel of a side shrunk from `from` to `to` pixels takes its source pixels, as Resized lays its boxes:
// the first of them, how many, and how much of each the box covers.
struct Spans {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> covered;  // box after box
    std::vector<size_t> start;   // where each box's shares begin in `covered`

    Spans(int from, int to) {
        const float step = static_cast<float>(from) / static_cast<float>(to);
        for (int pixel = 0; pixel < to; ++pixel) {
            const float center = (static_cast<float>(pixel) + 0.5f) * step;
            const float low = center - step * 0.5f;
            const float high = center + step * 0.5f;
            first.push_back(FloorToInt(low));
            start.push_back(covered.size());
            for (int source = first.back(); static_cast<float>(source) < high; ++source)
                covered.push_back(std::min(high, static_cast<float>(source + 1)) -
                                  std::max(low, static_cast<float>(source)));
            count.push_back(static_cast<int>(covered.size() - start.back()));
        }
    }
};

// The mean that Resized takes when it shrinks, from a picture's rows as they come from the top: each row is summed
// across into the result's columns, and then into the one or two rows of the result that it lies under.
class RowShrinker {
public:
    RowShrinker(Vec2i from, Vec2i to)
        : result(to.x, to.y),
          columns(from.x, to.x),
          rows(from.y, to.y),
          across(to.x, Color::Clear()),
          sums{across, across} {
        for (int column = 0; column < to.x; ++column) columnAreas.push_back(Total(columns, column));
        under.resize(from.y);
        for (int row = 0; row < to.y; ++row) {
            for (int i = 0; i < rows.count[row]; ++i) {
                const int source = std::clamp(rows.first[row] + i, 0, from.y - 1);
                under[source].push_back({row, rows.covered[rows.start[row] + i]});
            }
        }
    }

    void Take(std::span<const Color32> row) {
        for (size_t column = 0; column < across.size(); ++column) {
            Color sum = Color::Clear();
            const float* covered = &columns.covered[columns.start[column]];
            for (int i = 0; i < columns.count[column]; ++i) {
                const int source = std::clamp(columns.first[column] + i, 0, static_cast<int>(row.size()) - 1);
                const Color color = row[source].ToColor();
                sum = sum + color.WithAlpha(1) * (color.a * covered[i]);
            }
            across[column] = sum;
        }
        for (const auto& [target, covered] : under[taken]) {
            std::vector<Color>& into = sums[target % 2];
            for (size_t column = 0; column < across.size(); ++column)
                into[column] = into[column] + across[column] * covered;
            while (finished < target) Finish();
        }
        if (++taken == std::ssize(under)) {
            while (finished < result.Height()) Finish();
        }
    }

    Bitmap Result() && { return std::move(result); }

private:
    struct Share {
        int row;
        float covered;
    };

    // The next row of the result, all of whose source rows have come.
    void Finish() {
        std::vector<Color>& sum = sums[finished % 2];
        const float rowArea = Total(rows, finished);
        Color32* out = &result.At(0, result.Height() - 1 - finished);
        for (size_t column = 0; column < sum.size(); ++column) {
            const Color& total = sum[column];
            const float area = rowArea * columnAreas[column];
            out[column] = total.a > 0 ? Color32::From((total * (1 / total.a)).WithAlpha(total.a / area)) : Color32();
            sum[column] = Color::Clear();
        }
        ++finished;
    }

    static float Total(const Spans& spans, int pixel) {
        float total = 0;
        for (int i = 0; i < spans.count[pixel]; ++i) total += spans.covered[spans.start[pixel] + i];
        return total;
    }

    Bitmap result;
    Spans columns;
    Spans rows;
    std::vector<float> columnAreas;
    std::vector<std::vector<Share>> under;  // for each source row, the rows of the result that take it
    std::vector<Color> across;
    std::array<std::vector<Color>, 2> sums;  // of the rows of the result under way, by row modulo 2
    int taken = 0;
    int finished = 0;
};

}  // namespace

std::optional<Bitmap> DecodeShrunk(ByteView file, const std::function<Vec2i(Vec2i)>& sizeFor, int largestSide) {
    if (const std::optional<PngRows> png = PngRows::Open(file)) {
        const Vec2i from = png->Size();
        const Vec2i to = sizeFor(from);
        if (from.x > largestSide || from.y > largestSide) return std::nullopt;
        if (to.x > 0 && to.y > 0 && to.x <= from.x && to.y <= from.y && to != from) {
            RowShrinker shrinker(from, to);
            if (!png->Read([&](std::span<const Color32> row) { shrinker.Take(row); })) return std::nullopt;
            return std::move(shrinker).Result();
        }
    }
    std::optional<Bitmap> bitmap = Bitmap::Decode(file, largestSide);
    if (!bitmap) return std::nullopt;
    const Vec2i to = sizeFor(bitmap->Size());
    if (to != bitmap->Size()) bitmap = bitmap->Resized(to.x, to.y);
    return bitmap;
}
