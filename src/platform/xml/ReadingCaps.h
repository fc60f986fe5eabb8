#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zelva::xml {

struct ParseLimits;
struct ParseOptions;

// The text as libxml2 is given it: its markup in ASCII bytes, so that the
// count below sees the tags libxml2 sees. UTF-16 and UTF-32 are first made
// UTF-8; a charset whose bytes could hide a "<" or a quote (EBCDIC, UCS-4
// in an odd order, the 7-bit ISO-2022 and UTF-7) is refused.
struct TextToRead {
    QByteArray bytes;
    // The charset libxml2 is told to read, over what the text declares;
    // empty: the declaration's, else UTF-8.
    QByteArray encoding;
    // The text was made UTF-8 here: what its declaration says no longer
    // holds.
    bool declarationIgnored = false;
};
[[nodiscard]] TextToRead textToRead(const QByteArray& text, const ParseOptions& options);

// Counts what libxml2 would build of the text before it builds any of it,
// and refuses (XmlError, naming the line) a text past the caps: more nodes
// than max_nodes (an element, text, comment or instruction one each, an
// attribute two: itself and its value), an element with more attributes
// and namespace declarations than max_attributes or with more namespace
// declarations in force (its own and its ancestors'), elements nested
// beyond max_depth, any DOCTYPE. Each of these costs libxml2 memory or time
// out of proportion to the bytes (an element of 80,000 attributes is
// checked for repeats pair by pair), so the count is linear and stops at
// the first cap passed.
// Returns how far it could follow the text: the whole, or up to the first
// thing that is no XML (an attribute without a quoted value, a comment
// never closed); libxml2 is given no more than that, so all it reads was
// counted, and it names the fault.
[[nodiscard]] qsizetype countMarkup(QByteArrayView text, const ParseLimits& limits, const QString& source);

// How the messages name a document: "O XML " + this.
[[nodiscard]] QString namedDocument(const QString& source);

// Any DOCTYPE, with or without an internal subset, whoever finds it first:
// no DTD is loaded and no entity declared, so none can name a file, an
// address or a billion copies of itself.
[[noreturn]] void refuseDoctype(const QString& source, int line);

}  // namespace zelva::xml
