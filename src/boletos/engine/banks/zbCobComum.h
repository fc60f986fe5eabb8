#pragma once

#include <algorithm>
#include <utility>

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include "boletos/engine/zbTitulo.h"

// Building blocks every bank's rules are made of. The banks write their
// fields as "n digits of X": these are those shapes, so a rule reads piece
// for piece like the bank's own layout.
namespace zelva::boletos::regras {

// A field being joined from its pieces. The pieces sit in place (a free
// field and its parts fit without touching the heap), so a rule written as
// `Num(a, 4) + Num(b, 2) + u'0'` costs one allocation, when the result
// becomes a QString, instead of one for every piece and every "+".
class Campo {
public:
    Campo() = default;
    explicit Campo(QStringView texto) { *this += texto; }

    Campo& operator+=(QStringView texto)
    {
        m_d.append(texto.data(), texto.size());
        return *this;
    }
    Campo& operator+=(QChar c)
    {
        m_d.append(c);
        return *this;
    }

    [[nodiscard]] qsizetype size() const noexcept { return m_d.size(); }
    [[nodiscard]] QStringView view() const noexcept { return {m_d.constData(), m_d.size()}; }
    [[nodiscard]] QString toString() const { return QString(m_d.constData(), m_d.size()); }
    operator QStringView() const noexcept { return view(); }
    operator QString() const { return toString(); }

    // Zero-filled on the left to n digits; room for the caller to write in.
    [[nodiscard]] static Campo Zeros(qsizetype n)
    {
        Campo c;
        c.m_d.resize(n);
        std::fill(c.m_d.begin(), c.m_d.end(), QChar(u'0'));
        return c;
    }
    [[nodiscard]] QChar* data() noexcept { return m_d.data(); }

private:
    QVarLengthArray<QChar, 48> m_d;
};

inline Campo operator+(Campo a, QStringView b) { return std::move(a += b); }
inline Campo operator+(Campo a, const QString& b) { return std::move(a += QStringView(b)); }
inline Campo operator+(Campo a, const Campo& b) { return std::move(a += b.view()); }
inline Campo operator+(Campo a, QChar b) { return std::move(a += b); }
inline Campo operator+(Campo a, char16_t b) { return std::move(a += QChar(b)); }
inline Campo operator+(const QString& a, const Campo& b) { return Campo(a) + b; }
inline Campo operator+(QChar a, const Campo& b) { return Campo(QStringView(&a, 1)) + b; }
inline Campo operator+(char16_t a, const Campo& b) { return QChar(a) + b; }

// Right-aligned, filled with "0" on the left, the last n characters of a
// longer value: the shape of nearly every field of a free field.
[[nodiscard]] Campo Num(QStringView valor, int n);
// Left-aligned: the first n characters, filled on the right.
[[nodiscard]] QString Esq(const QString& valor, int n, QChar preenchimento = QLatin1Char('0'));
// Right-aligned and filled with blanks: printed texts, never bar codes.
[[nodiscard]] QString Dir(const QString& valor, int n);

// The Bradesco nosso-número digit: the remainder of mod 11 with weights
// 2 to 7; 0 gives "0", 1 gives "P", any other r gives 11 - r.
[[nodiscard]] QString DigitoBradesco(QStringView numero);

// The inner Safra digit of a nosso número (8 digits), weights 2 to 9.
[[nodiscard]] QString DigitoSafra(const QString& nossoNumero);

// The width the assignor code is printed with: 7, or its length when longer,
// so a long code is never cut on the boleto.
[[nodiscard]] int LarguraCodigo(const QString& codigoCedente);

// A number with its check digit as the boleto prints it, "1234-5"; the
// number alone when the account gives no digit, so no hyphen hangs.
[[nodiscard]] QString ComDigito(const QString& numero, const QString& digito);

// "AAAA-D/CCCCCCC-D": agency with its digit, the code at its width, and the
// code's digit; the agency box of the Bradesco layout.
[[nodiscard]] QString AgenciaCodigoBradesco(const TzbTitulo& ATitulo);
// "AAAA/CCCCCCC-D": the same without the agency's digit (329, 594).
[[nodiscard]] QString AgenciaCodigoSemDigitoAgencia(const TzbTitulo& ATitulo);

// The year, as two digits, that a nosso número carries in front (Bradesco
// accounts collected by Safra). It is the title's own: the document date,
// or the due date when that is not given, so the same title gives the same
// nosso número and bar code whatever day it is printed. A title with
// neither is refused, naming the bank.
[[nodiscard]] QString AnoNossoNumero(const TzbTitulo& ATitulo, const char* banco);

// The trimmed bank-use text, shaped to n when it is not blank; a blank one
// leaves the caller's default.
void UsoBancoSeInformado(const QString& usoBanco, int n, QString& AUsoBanco);

}  // namespace zelva::boletos::regras
