#pragma once

#include <memory>
#include <vector>

#include <QString>

class QIODevice;

namespace zelva {

struct PreparedReport;

// Whether StandardFontPdf draws every item of the report as the painter
// does: each text in Windows-1252, in a face with the metrics of a standard
// PDF font, with the flags and colours it draws.
[[nodiscard]] bool DrawsWithStandardFonts(const PreparedReport& report);

// A report's pages drawn once, for as many files as take them.
class StandardFontPages {
public:
    // Only a report DrawsWithStandardFonts accepts.
    explicit StandardFontPages(const PreparedReport& report);
    ~StandardFontPages();
    StandardFontPages(const StandardFontPages&) = delete;
    StandardFontPages& operator=(const StandardFontPages&) = delete;

private:
    friend class StandardFontPdf;
    struct Page;
    std::vector<Page> m_pages;
};

// A PDF of prepared reports in the standard fonts every reader has, so no
// font goes into the file. Texts are laid out with the metrics of the face
// the painter would use. Each page is written as it is appended; the page
// tree at the end.
class StandardFontPdf {
public:
    StandardFontPdf(QIODevice& out, const QString& title);
    ~StandardFontPdf();
    StandardFontPdf(const StandardFontPdf&) = delete;
    StandardFontPdf& operator=(const StandardFontPdf&) = delete;

    // Only a report DrawsWithStandardFonts accepts.
    void append(const PreparedReport& report);
    void append(const StandardFontPages& pages);
    // Ends the file; false when the device refused a write.
    [[nodiscard]] bool finish();

private:
    struct State;
    std::unique_ptr<State> d;
};

}  // namespace zelva
