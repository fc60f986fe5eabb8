#pragma once

#include <memory>

#include <QString>

class QIODevice;

namespace zelva {

struct PreparedReport;

// Whether StandardFontPdf draws every item of the report as the painter
// does: each text in Windows-1252, in a face with the metrics of a standard
// PDF font, with the flags and colours it draws.
[[nodiscard]] bool DrawsWithStandardFonts(const PreparedReport& report);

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
    // Ends the file; false when the device refused a write.
    [[nodiscard]] bool finish();

private:
    struct State;
    std::unique_ptr<State> d;
};

}  // namespace zelva
