#pragma once

#include <memory>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace zelva {

// The office documents a model may be, where the system drove Word or
// OpenOffice: a Word document (Office Open XML, ".docx") or an OpenDocument
// text (".odt"), both ZIP archives of XML parts read and written here.
enum class OfficeFormat { None, Word, OpenDocument };

// What the bytes are: a ZIP archive holding "word/document.xml" is a Word
// document, one whose "mimetype" member names an OpenDocument text is one;
// anything else (an old binary ".doc", a PDF, text) is none.
[[nodiscard]] OfficeFormat OfficeFormatOf(const QByteArray& bytes);
// ".docx", ".odt"; empty for none.
[[nodiscard]] QString OfficeExtension(OfficeFormat format);

// An office model with merge markers, "<<" + a name + ">>" in the text of
// the document (its body, headers, footers and notes), read once so that
// each copy is a single pass over its parts.
//
// A word processor splits text into runs as it was typed and formatted,
// so a marker may lie across several runs of its paragraph ("<<NO" in one,
// "ME>>" in the next): reading joins each marker into the run where it
// begins, the rest of the paragraph's text staying in its runs. A copy
// then puts each value in place of its marker, escaped as XML text (a
// value is never markup); a value is never searched again, so one holding
// a marker, its own or another's, stays as it is. Names match without
// regard to case, as the office programs searched them; a marker no value
// is given for stays in the copy. Attributes, field codes and deleted
// text are no document text and are left alone.
//
// The XML of each part is read through the capped reader (platform/xml's
// ParseLimits) and a part inflating past its size cap is refused: a model
// is outside input like any file.
class OfficeModel {
public:
    // `what` names the model in messages ("O modelo contrato.docx"). Bytes of
    // no office format, a damaged archive and XML past the caps raise.
    OfficeModel(const QByteArray& bytes, const QString& what);
    ~OfficeModel();
    OfficeModel(const OfficeModel&) = delete;
    OfficeModel& operator=(const OfficeModel&) = delete;

    [[nodiscard]] OfficeFormat Format() const;
    // The names of the markers the model holds, upper case, once each, in
    // the order they first appear.
    [[nodiscard]] QStringList Markers() const;
    // A copy at the path, each marker whose upper-cased name is a key of
    // the values replaced by that value, written whole or not at all.
    void WriteCopy(const QString& path, const QHash<QString, QString>& values) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace zelva
