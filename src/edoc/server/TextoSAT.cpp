#include "edoc/server/TextoSAT.h"

#include <iterator>

namespace zelva::edoc {

QString ReplaceCaracteres(const QString& texto)
{
    static constexpr char16_t kComAcento[] = u"áàâãäÁÀÂÃÄéèêëÉÈÊËíìîïÍÌÎÏóòôõöÓÒÔÕÖúùûüÚÙÛÜçÇñÑªº";
    static constexpr char16_t kSemAcento[] = u"aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNao";
    static_assert(std::size(kComAcento) == std::size(kSemAcento));
    QString resultado = texto;
    for (QChar& c : resultado)
        for (std::size_t i = 0; i + 1 < std::size(kComAcento); ++i)
            if (c.unicode() == kComAcento[i]) {
                c = QChar(kSemAcento[i]);
                break;
            }
    return resultado;
}

}  // namespace zelva::edoc
