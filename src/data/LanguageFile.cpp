#include "data/LanguageFile.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/records/RecordType.h"

namespace {

using Document = nlohmann::json;

constexpr int kMaxDepth = 64;

// Follows the parse event by event: depth 1 is the array, 2 a record, 3 the inside of one of its members. Members of
// other names are skipped, whatever they hold; JSON's null leaves a value at its default, as the records' reader does.
class Reader final : public nlohmann::json_sax<Document> {
public:
    explicit Reader(int lngIdx) : lngIdx(lngIdx) {}

    LanguageTexts texts;
    std::string fault;

    bool null() override { return Scalar(nullptr); }
    bool boolean(bool) override { return Scalar(std::nullopt); }
    bool number_integer(number_integer_t) override { return Scalar(std::nullopt); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(std::nullopt); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(std::nullopt); }
    bool binary(binary_t&) override { return Scalar(std::nullopt); }
    bool string(string_t& text) override { return Scalar(&text); }

    bool start_object(std::size_t) override { return Container(false); }
    bool start_array(std::size_t) override { return Container(true); }
    bool end_array() override { return Leave(); }

    bool end_object() override {
        if (depth == 2) EndRecord();
        return Leave();
    }

    bool key(string_t& name) override {
        if (depth == 2) member = name == "key" ? Member::Key : name == "translate" ? Member::Translate : Member::Other;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return Fail(error.what());
    }

private:
    enum class Member { Key, Translate, Other };
    using Text = std::optional<string_t*>;  // none for a number or a boolean, a null pointer for null

    bool Container(bool isArray) {
        if (++depth > kMaxDepth) return Fail("nested too deeply");
        if (depth == 1) return isArray || Fail("expected an array");
        if (depth == 2) {
            record = {};
            member = Member::Other;
            return !isArray || Fail("expected an object");
        }
        if (member == Member::Other) return true;
        if (depth == 3 && member == Member::Translate && isArray) return StartTranslations();
        return Fail("expected a string");
    }

    bool Leave() {
        --depth;
        return true;
    }

    bool Scalar(Text text) {
        const bool isNull = text == Text(nullptr);
        switch (depth) {
            case 0: return isNull || Fail("expected an array");
            case 1: record = {}; return isNull ? EndRecord() : Fail("expected an object");
            case 2:
                if (member == Member::Key) return StoreKey(text);
                if (member == Member::Translate) return isNull ? StartTranslations() : Fail("expected an array");
                return true;
            default: return member != Member::Translate || StoreTranslation(text);
        }
    }

    bool StoreKey(Text text) {
        if (!text) return Fail("expected a string");
        if (*text) record.key = std::move(**text);
        return true;
    }

    bool StartTranslations() {
        record.text.clear();
        record.hasText = false;
        record.translations = 0;
        return true;
    }

    bool StoreTranslation(Text text) {
        if (!text) return Fail("expected a string");
        if (record.translations++ == lngIdx) {
            record.text = *text ? std::move(**text) : "";
            record.hasText = true;
        }
        return true;
    }

    // A record without a text in the language ends the texts; what follows is still read, so that a fault further on
    // fails the file.
    bool EndRecord() {
        if (stopped) return true;
        if (record.hasText) {
            texts.emplace_back(std::move(record.key), std::move(record.text));
        } else {
            stopped = true;
        }
        return true;
    }

    bool Fail(std::string why) {
        if (fault.empty()) fault = std::move(why);
        return false;
    }

    struct Record {
        std::string key;
        std::string text;
        bool hasText = false;
        int translations = 0;
    };

    int lngIdx;
    int depth = 0;
    Member member = Member::Other;
    Record record;
    bool stopped = false;
};

}  // namespace

LanguageTexts ReadLanguageFile(std::string_view text, int lngIdx) {
    Reader reader(lngIdx);
    if (!Document::sax_parse(text, &reader)) throw FormatError(reader.fault.empty() ? "not JSON" : reader.fault);
    return std::move(reader.texts);
}
