#ifndef VELMORA_GUI_TESTS_MARKINGTRANSLATIONS_H
#define VELMORA_GUI_TESTS_MARKINGTRANSLATIONS_H

// Tells the texts that go through the translation lookup from those shown as
// they are. While a MarkingTranslations lives, a catalogue is loaded that
// translates each of the given texts into Marked(text); windows built in that
// time show Marked(text) exactly where they look the text up.
//
//     MarkingTranslations translations({"Back", "Open File"});
//     ... build the window ...
//     EXPECT_EQ(Utf8(MarkingTranslations::Marked("Back")), Utf8(back->GetLabel()));
//     // "Open File" must still read "Open File".

#include <cstdint>
#include <string>
#include <vector>

#include <wx/buffer.h>
#include <wx/translation.h>

class MarkingTranslations {
public:
    explicit MarkingTranslations(const std::vector<wxString>& texts)
    {
        auto* translations = new wxTranslations;
        translations->SetLoader(new Loader(texts));
        translations->SetLanguage("xx");
        translations->AddCatalog("marked");
        wxTranslations::Set(translations);
    }
    ~MarkingTranslations() { wxTranslations::Set(nullptr); }
    MarkingTranslations(const MarkingTranslations&) = delete;
    MarkingTranslations& operator=(const MarkingTranslations&) = delete;

    static wxString Marked(const wxString& text) { return "<translated>" + text; }

private:
    class Loader : public wxTranslationsLoader {
    public:
        explicit Loader(const std::vector<wxString>& texts) : texts(texts) {}

        wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
        {
            const std::string data = CatalogueData();
            return wxMsgCatalog::CreateFromData(
                wxScopedCharBuffer::CreateNonOwned(data.data(), data.size()), domain);
        }

        wxArrayString GetAvailableTranslations(const wxString&) const override
        {
            wxArrayString languages;
            languages.push_back("xx");
            return languages;
        }

    private:
        // A GNU message catalogue (.mo): a header, a table of the original
        // texts, a table of their translations, then the texts themselves.
        std::string CatalogueData() const
        {
            std::vector<std::pair<std::string, std::string>> entries = {
                {"", "Content-Type: text/plain; charset=UTF-8\n"}};
            for (const wxString& text : texts)
                entries.emplace_back(text.utf8_string(), Marked(text).utf8_string());

            const std::uint32_t count = entries.size();
            const std::uint32_t originals = 28, translated = originals + 8 * count;
            std::string tables, strings;
            std::uint32_t offset = translated + 8 * count;
            auto put = [](std::string& out, std::uint32_t value) {
                out.append(reinterpret_cast<const char*>(&value), sizeof value);
            };
            auto addString = [&](const std::string& text) {
                put(tables, text.size());
                put(tables, offset);
                strings += text;
                strings += '\0';
                offset += text.size() + 1;
            };
            for (const auto& entry : entries)
                addString(entry.first);
            for (const auto& entry : entries)
                addString(entry.second);

            std::string data;
            for (std::uint32_t field : {0x950412deu, 0u, count, originals, translated, 0u, 0u})
                put(data, field);
            return data + tables + strings;
        }

        std::vector<wxString> texts;
    };
};

#endif
