/*
 * Carries the work of a title that needs a bank's rules, and the list that owns titles. Digits,
 * bank names and bar codes are delegated to the rules object found by bank code. CodigoBarra also
 * updates ChaveASBACE, so it changes the title it is called on.
 */
#include "boletos/engine/zbTitulo.h"

#include "boletos/engine/zbBancoRegras.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {

void TzbBanco::SetCodigo(const QString& value)
{
    // "7" is stored as "007", while "0" becomes "000" and so the empty code.
    const QString codigo = Formatar(value, 3, false, u'0');
    m_codigo = codigo == QLatin1String("000") ? QString() : codigo;
}

QString TzbBanco::Digito() const
{
    return m_codigo.isEmpty() ? QString() : Modulo11(m_codigo, 9, false);
}

QString TzbBanco::Nome() const
{
    return RegrasParaOperacao(Formatar(m_codigo, 3, false, u'0'), OperacaoBanco::Nome).GetNomeBanco();
}

QString TzbTitulo::CalcularDigitoNossoNumero() const
{
    return RegrasParaOperacao(CodigoRegrasBoleto(*this), OperacaoBanco::CalcularDigitoNossoNumero)
        .CalcularDigitoNossoNumero(*this);
}

TzbCobCodBar TzbTitulo::CodigoBarra()
{
    const QString banco = CodigoRegrasBoleto(*this);
    const QString campoLivre = RegrasParaOperacao(banco, OperacaoBanco::CodigoBarra).GetCampoLivreCodigoBarra(*this);
    // Tests the account's own code, not banco, which may be another bank's, as 237 is for 229. The
    // else branch drops a key left by an earlier call.
    if (Cedente.ContaBancaria.Banco.Codigo() == QLatin1String("021"))
        ChaveASBACE = campoLivre;
    else
        ChaveASBACE.clear();
    return TzbCobCodBar(MontarCodigoBarra(banco, DataVencimento, ValorDocumento.cents(), campoLivre));
}

QString TzbTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3)
{
    const double soma = StrToFloat(Valor1) + StrToFloat(Valor2) + StrToFloat(Valor3);
    // The shortest form that reads back as the same number, with no exponent
    // for the digit strings this is asked of.
    QString texto = QString::number(soma, 'f', 0);
    // A fractional sum fails this round trip: "1,5", "2" and "0" add to 3.5, whose rounded text is
    // "4", so "3,5" is written instead.
    if (double(texto.toLongLong()) != soma)
        texto = QString::number(soma, 'g', 15).replace(u'.', u',');  // the system's decimal comma
    return texto;
}

int TzbTituloList::Add(const TzbTitulo& ATitulo)
{
    // Only the TzbTitulo part is copied; use Insert to keep a derived type.
    auto copia = std::make_unique<TzbTitulo>();
    copia->Assign(ATitulo);
    m_items.push_back(std::move(copia));
    return int(m_items.size()) - 1;
}

void TzbTituloList::Insert(int Index, std::unique_ptr<TzbTitulo> ATitulo)
{
    // Index equal to Count() is valid and appends.
    if (Index < 0 || Index > Count())
        throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(Index));
    m_items.insert(m_items.begin() + Index, std::move(ATitulo));
}

int TzbTituloList::Remove(const TzbTitulo* ATitulo)
{
    // Matches by address, so an equal copy is not found; after a removal the caller's pointer
    // dangles.
    const int i = IndexOf(ATitulo);
    if (i >= 0)
        m_items.erase(m_items.begin() + i);
    return i;
}

int TzbTituloList::IndexOf(const TzbTitulo* ATitulo) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == ATitulo)
            return int(i);
    return -1;
}

TzbTitulo& TzbTituloList::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(Index));
    return *m_items[std::size_t(Index)];
}

void TzbTituloList::SetItem(int Index, std::unique_ptr<TzbTitulo> ATitulo)
{
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(Index));
    // Frees the title held there before, so references to it become invalid.
    m_items[std::size_t(Index)] = std::move(ATitulo);
}

}  // namespace zelva::boletos
