#include "data/LanguageFile.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/records/RecordType.h"

namespace {

using Document = nlohmann::json;

constexpr int kMaxDepth = 64;

// Gathers the texts of one language record by record, whichever reader walks the file.
class Collector {
public:
    explicit Collector(int lngIdx) : lngIdx(lngIdx) {}

    LanguageTexts texts;

    void StartRecord() { record = {}; }
    void SetKey(std::string key) { record.key = std::move(key); }

    void StartTranslations() {
        record.text.clear();
        record.hasText = false;
        record.translations = 0;
    }

    bool WantsNextTranslation() const { return record.translations == lngIdx; }

    void AddTranslation(std::string text) {
        if (record.translations++ == lngIdx) {
            record.text = std::move(text);
            record.hasText = true;
        }
    }

    // A record without a text in the language ends the texts; what follows is still read, so that a fault further on
    // fails the file.
    void EndRecord() {
        if (stopped) return;
        if (record.hasText) {
            texts.emplace_back(std::move(record.key), std::move(record.text));
        } else {
            stopped = true;
        }
    }

private:
    struct Record {
        std::string key;
        std::string text;
        bool hasText = false;
        int translations = 0;
    };

    int lngIdx;
    Record record;
    bool stopped = false;
};

// Reads the file as the packer writes it: an array of records with a key and translations and nothing else, in texts
// of valid UTF-8 with no escape but the short ones. Where the file is of another shape (another member, a null, a
// \u escape) or broken, it gives up, and the full reader reads the file, or finds its fault, from the start. It reads
// the common file five to seven times as quickly, which the title feels as it starts and on each change of language.
class QuickReader {
public:
    QuickReader(std::string_view text, Collector& collector) : text(text), collector(collector) {}

    bool Read() {
        if (!Take('[')) return false;
        if (!Take(']')) {
            do {
                if (!Record()) return false;
            } while (Take(','));
            if (!Take(']')) return false;
        }
        SkipSpace();
        return at == text.size();
    }

private:
    bool Record() {
        if (!Take('{')) return false;
        collector.StartRecord();
        if (!Take('}')) {
            do {
                if (!Member()) return false;
            } while (Take(','));
            if (!Take('}')) return false;
        }
        collector.EndRecord();
        return true;
    }

    bool Member() {
        std::string name;
        if (!String(&name) || !Take(':')) return false;
        if (name == "key") {
            std::string key;
            if (!String(&key)) return false;
            collector.SetKey(std::move(key));
            return true;
        }
        if (name != "translate" || !Take('[')) return false;
        collector.StartTranslations();
        if (Take(']')) return true;
        do {
            std::string translation;  // only the language's own is copied out
            if (!String(collector.WantsNextTranslation() ? &translation : nullptr)) return false;
            collector.AddTranslation(std::move(translation));
        } while (Take(','));
        return Take(']');
    }

    // Checks a text and, unless `into` is null, copies it there.
    bool String(std::string* into) {
        if (!Take('"')) return false;
        const char* next = text.data() + at;  // walked in a local, which the copies cannot alias
        const char* const end = text.data() + text.size();
        const char* run = next;  // the start of the bytes not yet copied
        while (next != end) {
            const auto c = static_cast<unsigned char>(*next);
            if (c == '"') {
                if (into) into->append(run, next);
                at = next + 1 - text.data();
                return true;
            }
            if (c == '\\') {
                if (into) into->append(run, next);
                if (++next == end) return false;
                const char escaped = Unescaped(*next++);
                if (escaped == 0) return false;
                if (into) *into += escaped;
                run = next;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++next;
            } else if (!Utf8(next, end)) {
                return false;
            }
        }
        return false;
    }

    static char Unescaped(char c) {
        switch (c) {
            case '"': return '"';
            case '\\': return '\\';
            case '/': return '/';
            case 'b': return '\b';
            case 'f': return '\f';
            case 'n': return '\n';
            case 'r': return '\r';
            case 't': return '\t';
            default: return 0;
        }
    }

    // Steps over one letter of more than a byte, if it is well formed: no overlong form, no surrogate, nothing past
    // U+10FFFF.
    static bool Utf8(const char*& next, const char* end) {
        const auto lead = static_cast<unsigned char>(*next);
        int follow = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - next <= follow) return false;
        for (int i = 1; i <= follow; ++i) {
            const auto byte = static_cast<unsigned char>(next[i]);
            if (byte < low || byte > high) return false;
            low = 0x80;
            high = 0xBF;
        }
        next += follow + 1;
        return true;
    }

    // Takes `c` after any space before it.
    bool Take(char c) {
        SkipSpace();
        if (at == text.size() || text[at] != c) return false;
        ++at;
        return true;
    }

    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    }

    std::string_view text;
    Collector& collector;
    size_t at = 0;
};

// Follows the parse event by event: depth 1 is the array, 2 a record, 3 the inside of one of its members. Members of
// other names are skipped, whatever they hold; JSON's null leaves a value at its default, as the records' reader does.
class Reader final : public nlohmann::json_sax<Document> {
public:
    explicit Reader(Collector& collector) : collector(collector) {}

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
            collector.StartRecord();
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
            case 1: collector.StartRecord(); return isNull ? EndRecord() : Fail("expected an object");
            case 2:
                if (member == Member::Key) return StoreKey(text);
                if (member == Member::Translate) return isNull ? StartTranslations() : Fail("expected an array");
                return true;
            default: return member != Member::Translate || StoreTranslation(text);
        }
    }

    bool StoreKey(Text text) {
        if (!text) return Fail("expected a string");
        if (*text) collector.SetKey(std::move(**text));
        return true;
    }

    bool StartTranslations() {
        collector.StartTranslations();
        return true;
    }

    bool StoreTranslation(Text text) {
        if (!text) return Fail("expected a string");
        collector.AddTranslation(*text ? std::move(**text) : "");
        return true;
    }

    bool EndRecord() {
        collector.EndRecord();
        return true;
    }

    bool Fail(std::string why) {
        if (fault.empty()) fault = std::move(why);
        return false;
    }

    Collector& collector;
    int depth = 0;
    Member member = Member::Other;
};

}  // namespace

LanguageTexts ReadLanguageFile(std::string_view text, int lngIdx) {
    if (Collector quick(lngIdx); QuickReader(text, quick).Read()) return std::move(quick.texts);
    Collector collector(lngIdx);
    Reader reader(collector);
    if (!Document::sax_parse(text, &reader)) throw FormatError(reader.fault.empty() ? "not JSON" : reader.fault);
    return std::move(collector.texts);
}
