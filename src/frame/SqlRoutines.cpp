/*
 * Helps queries whose text or key list is decided at run time. Key lists go one of two ways:
 * InsereClausulaIn stores one value per call under a number in ZELVA.CLAUSULA_IN, from which
 * LimpaClausulaIn removes them, while LeComChaves binds the keys straight into the query in lists
 * of up to 1000. The other functions edit the SQL text already in a query or bind a search text by
 * its field's type.
 */
#include "frame/SqlRoutines.h"

#include <algorithm>
#include <functional>

#include <QDate>

#include "frame/text/SqlBlocks.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace zelva {

void LimpaClausulaIn(int Chave)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("DELETE ZELVA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.ParamByName(QStringLiteral("Chave")).SetAsInteger(Chave);
    q.ExecSQL();
}

void InsereClausulaIn(int Chave, const QVariant& Valor)
{
    // The column a value goes to, and the value as it is bound: each keeps
    // its own type on the way, since as text a number would depend on the
    // session's decimal separator and a date on its format.
    QString coluna;
    std::function<void(TParam&)> bind;
    const int tipo = Valor.isNull() ? QMetaType::UnknownType : Valor.typeId();
    switch (tipo) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::UChar:
    case QMetaType::SChar:
        coluna = QStringLiteral("NUMERO ) ");
        bind = [&Valor](TParam& p) { p.SetAsInteger(Valor.toLongLong()); };
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        coluna = QStringLiteral("NUMERO ) ");
        bind = [&Valor](TParam& p) { p.SetAsFloat(Valor.toDouble()); };
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        bind = [&Valor](TParam& p) { p.SetValue(Valor); };
        break;
    case QMetaType::QString:
        coluna = QStringLiteral("CARACTER ) ");
        bind = [&Valor](TParam& p) { p.SetAsString(Valor.toString()); };
        break;
    default:
        // Currency is not a built-in type and gets its id at run time, so it cannot be a case
        // label. What is left, null and bool included, is refused before any row is written.
        if (Valor.isNull() || Valor.metaType() != QMetaType::fromType<Currency>())
            throw Exception(QStringLiteral("Tipo de dado inválido!"));
        coluna = QStringLiteral("NUMERO ) ");
        bind = [&Valor](TParam& p) { p.SetAsCurrency(Valor.value<Currency>()); };
    }
    TQuery q;
    q.SQL.Add(QStringLiteral("INSERT INTO ZELVA.CLAUSULA_IN ( CHAVE , "));
    q.SQL.Add(coluna);
    q.SQL.Add(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(Chave);
    bind(q.ParamByName(QStringLiteral("DADOS")));
    q.ExecSQL();
}

// The text in antes must end inside an open IN list and hold no parameters of its own: the closing
// bracket is added here, and parameters are taken by position from 0.
void LeComChaves(TQuery& Query, const QString& antes, const std::vector<QVariant>& chaves,
                 const std::function<void(TQuery&)>& linha)
{
    constexpr std::size_t kPorLista = 1000;
    if (chaves.empty())
        return;
    const std::size_t porLista = std::min(chaves.size(), kPorLista);
    QString sql = antes;
    for (std::size_t i = 0; i < porLista; ++i)
        sql += (i ? QStringLiteral(", :CHAVE") : QStringLiteral(":CHAVE")) + QString::number(i + 1);
    Query.Close();
    Query.SQL.SetText(sql + u')');
    std::vector<TParam*> params;
    for (std::size_t i = 0; i < porLista; ++i)
        params.push_back(&Query.Params(int(i)));
    // The text is set once and reopened for each list, so each pass must fill the same number of
    // parameters. With 2500 keys the third pass binds the remaining 500 and repeats the last key
    // 500 times, which adds no rows to an IN. A key present in two different lists does have its
    // rows read twice.
    for (std::size_t inicio = 0; inicio < chaves.size(); inicio += porLista) {
        Query.Close();
        for (std::size_t i = 0; i < porLista; ++i)
            params[i]->SetValue(chaves[std::min(inicio + i, chaves.size() - 1)]);
        Query.Open();
        for (; !Query.Eof(); Query.Next())
            linha(Query);
    }
    Query.Close();
}

void AtivaBlocoSQL(TQuery& Query, const QStringList& Blocos, bool Ativar)
{
    const QString texto = Query.SQL.Text();
    const QString novo = AtivaBlocoSQLTexto(texto, Blocos, Ativar);
    if (novo != texto)
        Query.SQL.SetText(novo);
}

void SubstituiTextoSQL(TQuery& Query, const QString& Busca, const QString& Substituto)
{
    // Each line is searched on its own, so a Busca that spans a line break is not found.
    for (int i = 0; i < Query.SQL.Count(); ++i)
        Query.SQL.Set(i, SubstituiTexto(Query.SQL[i], Busca, Substituto));
}

void VinculaPesquisa(TParam& Param, const CampoPesquisa& Campo, const QString& Valor)
{
    switch (Campo.tipo) {
    case CampoPesquisa::Texto: Param.SetAsString(Valor); return;
    case CampoPesquisa::Numero: {
        bool ok = false;
        // The text "12,5" binds 12.5, while "1.234,5" turns into "1.234.5", which is no number and
        // ends in the exception or, with zeroSeInvalido, in 0.
        const double n = QString(Valor).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok && !Campo.zeroSeInvalido)
            throw EConvertError(QStringLiteral("'") + Valor + QStringLiteral("' não é um número válido"));
        Param.SetAsFloat(ok ? n : 0);
        return;
    }
    case CampoPesquisa::Data: {
        // A text that fits the pattern but not the calendar, such as "31/02/2024", is refused too.
        const QDate d = QDate::fromString(Valor, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw EConvertError(QStringLiteral("'") + Valor + QStringLiteral("' não é uma data válida"));
        Param.SetAsDateTime(fromQDate(d));
        return;
    }
    }
}

}  // namespace zelva
