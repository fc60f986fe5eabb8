/*
 * Turns the user's filter choices into Oracle SQL text without running any of it. The wrapping
 * path joins conditions in CondicaoFiltro, checks free text with VerificaCondicaoLivre and lets
 * SqlFiltro put a select around the base query. The criteria path goes in order:
 * SeparaSqlCriterios cuts the old condition out, AdicionaCriterios writes the new one,
 * SqlTesteCriterios derives the test, and the Cauda lines have to go back after the body. Both get
 * their labels from CamposFiltro, and input that cannot be written leaves as an exception, not as
 * altered SQL.
 */
#include "frame/filters/FiltroSql.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include "frame/search/PesquisaSql.h"
#include "platform/database/ConstraintWording.h"
#include "platform/database/Query.h"
#include "platform/database/SqlText.h"
#include "platform/database/SqlTokenizer.h"

namespace zelva {
namespace {

const QRegularExpression& numero()
{
    // Digits are required on both sides of the separator and only one separator fits, so
    // "1.234,56", ",5" and "5," are all refused.
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    return re;
}

const QRegularExpression& nomeSimples()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));
    return re;
}

QString literalData(const QString& valor)
{
    // The short date format: day and month of one or two digits, the year
    // of four; 31/02/2020 is no date.
    const QDate data = QDate::fromString(valor.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!data.isValid())
        throw EValorFiltro(EValorFiltro::DataInvalida, valor);
    // The text comes from the parsed date, not from what was typed: 5/3/2024 gives
    // TO_DATE('05/03/2024', 'DD-MM-YYYY'). Oracle accepts the slashes against the dashes of the
    // mask.
    return QStringLiteral("TO_DATE('") + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("', 'DD-MM-YYYY')");
}

QString literalNumero(const QString& valor)
{
    QString texto = valor.trimmed();
    if (!numero().match(texto).hasMatch())
        throw EValorFiltro(EValorFiltro::NumeroInvalido, valor);
    // SQL takes only the point as decimal separator, so "+1,5" leaves as 1.5 and "-2,50" as -2.50.
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return texto.startsWith(QLatin1Char('+')) ? texto.mid(1) : texto;
}

int ultimaLinhaCom(const TStrings& sql, const char* marcador)
{
    // Searched from the end, so a marker that occurs twice yields its last line; -1 means there is
    // none.
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql[i].contains(QLatin1String(marcador)))
            return i;
    return -1;
}

// Three names share LIKE, so the SQL text alone cannot tell them apart; operando places the
// wildcards by name.
struct TOperadorCriterio {
    const char* nome;
    const char* sql;
};
// The operator box lists them sorted; the SQL each one writes.
constexpr TOperadorCriterio kOperadores[] = {
    {"CONTENDO", "LIKE"},   {"DENTRO", "IN"},        {"DIFERENTE", "<>"},   {"ENTRE", "BETWEEN"},
    {"FINALIZADO", "LIKE"}, {"IGUAL", "="},          {"INICIADO", "LIKE"},  {"MAIOR", ">"},
    {"MAIOR IGUAL", ">="},  {"MENOR", "<"},          {"MENOR IGUAL", "<="}, {"NULO", "IS NULL"},
};

// The match is exact, case and blanks included, so the caller trims the name first.
QString operadorSql(const QString& operador)
{
    for (const TOperadorCriterio& o : kOperadores)
        if (operador == QLatin1String(o.nome))
            return QString::fromLatin1(o.sql);
    throw ECriterioFiltro(QStringLiteral("Operador desconhecido: ") + operador);
}

// A value of the criteria: a number that is not one refuses the whole set
// (as its test would), a date that is not one has its own message.
QString literalCriterio(const QString& valor, TTipoValorFiltro tipo)
{
    try {
        return LiteralFiltro(valor, tipo);
    } catch (const EValorFiltro& e) {
        if (e.Razao() == EValorFiltro::DataInvalida)
            throw;
        throw ECriterioFiltro(e.Message());
    }
}

QString operando(const TCriterioFiltro& c, TTipoValorFiltro tipo)
{
    // An empty operand tells AdicionaCriterios to end the line after the operator, as in "CAMPO"
    // IS NULL.
    if (c.Operador == QLatin1String("NULO"))
        return QString();
    if (c.Operador == QLatin1String("DENTRO")) {
        // Each element becomes its own literal: "1, 2,3" on a number field gives (1,2,3). The
        // comma always separates here, so "1,5" is the two values 1 and 5, and a decimal needs the
        // point. A trailing comma leaves an empty element, which a number field refuses.
        QStringList elementos;
        for (const QString& elemento : c.Valor1.split(QLatin1Char(',')))
            elementos << literalCriterio(elemento.trimmed(), tipo);
        return QLatin1Char('(') + elementos.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    QString valor = c.Valor1.trimmed();
    // Wildcards go in before the quoting so that they end up inside the literal: INICIADO with AB
    // searches for AB%. On a number or date field the added % makes the literal invalid and the
    // row is refused.
    if (c.Operador == QLatin1String("INICIADO"))
        valor += QLatin1Char('%');
    else if (c.Operador == QLatin1String("FINALIZADO"))
        valor.prepend(QLatin1Char('%'));
    else if (c.Operador == QLatin1String("CONTENDO"))
        valor = QLatin1Char('%') + valor + QLatin1Char('%');
    QString texto = literalCriterio(valor, tipo);
    // Both ends pass through the same literal rules, 1 and 10 giving "1 AND 10"; an empty second
    // value on a number or date field is refused.
    if (c.Operador == QLatin1String("ENTRE"))
        texto += QStringLiteral(" AND ") + literalCriterio(c.Valor2.trimmed(), tipo);
    return texto;
}

}  // namespace

EValorFiltro::EValorFiltro(Motivo motivo, const QString& valor)
    : Exception((motivo == DataInvalida ? QStringLiteral("Data inválida: \"") : QStringLiteral("Número inválido: \""))
                + valor + QLatin1Char('"')),
      m_motivo(motivo)
{
}

TTipoValorFiltro TipoValorFiltro(db::FieldType tipo)
{
    switch (tipo) {
    case db::FieldType::String:
    case db::FieldType::Memo: return TTipoValorFiltro::Texto;
    case db::FieldType::DateTime: return TTipoValorFiltro::Data;
    default: return TTipoValorFiltro::Numero;
    }
}

QString LiteralFiltro(const QString& valor, TTipoValorFiltro tipo)
{
    switch (tipo) {
    case TTipoValorFiltro::Texto: return QuotedLiteral(valor);
    case TTipoValorFiltro::Data: return literalData(valor);
    case TTipoValorFiltro::Numero: return literalNumero(valor);
    }
    return literalNumero(valor);
}

std::vector<TCampoFiltro> RotulosFiltro(std::vector<TCampoFiltro> campos)
{
    // Labels are counted without regard to case, and the count must be complete before any label
    // changes: the first of two equal labels needs its suffix as much as the second.
    QHash<QString, int> vezes;
    for (TCampoFiltro& campo : campos) {
        campo.Rotulo = campo.Rotulo.trimmed();
        if (campo.Rotulo.isEmpty())
            campo.Rotulo = readableName(campo.Nome);
        ++vezes[campo.Rotulo.toCaseFolded()];
    }
    for (TCampoFiltro& campo : campos) {
        const QString legivel = readableName(campo.Nome);
        if (vezes.value(campo.Rotulo.toCaseFolded()) > 1 && campo.Rotulo.compare(legivel, Qt::CaseInsensitive) != 0)
            campo.Rotulo += QStringLiteral(" (") + legivel + QLatin1Char(')');
    }
    return campos;
}

std::vector<TCampoFiltro> CamposFiltro(TQuery& consulta)
{
    std::vector<TCampoFiltro> campos;
    for (int i = 0; i < consulta.FieldCount(); ++i) {
        const TField& campo = consulta.Fields(i);
        campos.push_back({campo.FieldName(), campo.DisplayLabel()});
    }
    return RotulosFiltro(std::move(campos));
}

QString RotuloFiltro(const std::vector<TCampoFiltro>& campos, const QString& nome)
{
    for (const TCampoFiltro& campo : campos)
        if (campo.Nome.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return campo.Rotulo;
    return nome.trimmed();
}

QString CondicaoFiltro(const QString& memo, const QString& extra)
{
    const QString m = memo.trimmed();
    const QString e = extra.trimmed();
    // The parentheses keep an OR inside one part from escaping the AND: "A = 1 OR B = 2" with "C =
    // 3" must not let rows with A = 1 skip the test on C.
    if (!m.isEmpty() && !e.isEmpty())
        return QLatin1Char('(') + m + QStringLiteral(") AND (") + e + QLatin1Char(')');
    if (!m.isEmpty())
        return QLatin1Char('(') + m + QLatin1Char(')');
    if (!e.isEmpty())
        return QLatin1Char('(') + e + QLatin1Char(')');
    return QString();
}

void VerificaCondicaoLivre(const QString& condicao)
{
    const auto recusa = [&condicao](const QString& porque) {
        throw EDatabaseError(QStringLiteral("O critério de seleção deve ser uma só condição (") + porque
                             + QStringLiteral("): ") + condicao.simplified());
    };
    // Only punctuation tokens count, so a parenthesis or semicolon that the tokenizer reads as
    // part of another token, such as a string, changes nothing.
    int profundidade = 0;
    for (const db::Token& t : db::tokenize(condicao)) {
        const QStringView texto = QStringView(condicao).mid(t.begin, t.length);
        if (t.kind == db::TokenKind::Comment && texto.startsWith(u"--"))
            recusa(QStringLiteral("comentário de linha"));
        if (t.kind != db::TokenKind::Punct)
            continue;
        if (texto == u";")
            recusa(QStringLiteral("ponto e vírgula"));
        // The depth is tested at every closing parenthesis, not just at the end: "A = 1) OR (B =
        // 2" balances to zero, yet its first ")" would close the parenthesis of the wrapping
        // select.
        if (texto == u"(")
            ++profundidade;
        else if (texto == u")" && --profundidade < 0)
            recusa(QStringLiteral("parêntese fechado sem abrir"));
    }
    if (profundidade != 0)
        recusa(QStringLiteral("parêntese aberto sem fechar"));
}

QString FormataOrderBy(const QStringList& ordem)
{
    static const QString desc = QStringLiteral(" desc");
    QStringList itens;
    for (const QString& entrada : ordem) {
        const QString texto = entrada.trimmed();
        if (texto.isEmpty())
            continue;
        // The suffix counts only in lower case and with its leading blank, so an entry that is
        // just "desc" is taken as a field name.
        const bool decrescente = texto.endsWith(desc);
        const QString nome = decrescente ? texto.left(texto.size() - desc.size()).trimmed() : texto;
        if (decrescente)
            itens << ColunaEntreAspas(nome) + desc;
        else
            itens << (nomeSimples().match(nome).hasMatch() ? nome : ColunaEntreAspas(nome));
    }
    return itens.join(QLatin1Char(','));
}

QString SqlFiltro(const QString& base, const QString& condicao, const QString& ordem, bool teste)
{
    QString sql = QStringLiteral("SELECT * FROM ( ") + base + QStringLiteral(") X");
    const QString c = condicao.trimmed();
    // The condition must arrive in the parentheses CondicaoFiltro gives it. AND binds tighter than
    // OR, so a bare "A = 1 or B = 2" would apply the 1 = 0 to B alone and the test would read
    // rows.
    if (!c.isEmpty())
        sql += QStringLiteral("\r\n where ") + c + (teste ? QStringLiteral(" and 1 = 0") : QString());
    else if (teste)
        sql += QStringLiteral("\r\n where 1 = 0");
    // The order goes into the test as well, so a column that cannot be sorted by fails there too.
    if (!ordem.isEmpty())
        sql += QStringLiteral("\r\n") + QString::fromUtf8(kClausulaOrderBy) + QStringLiteral(" order by ") + ordem;
    return sql;
}

const QStringList& OperadoresCriterio()
{
    static const QStringList nomes = [] {
        QStringList n;
        for (const TOperadorCriterio& o : kOperadores)
            n << QString::fromLatin1(o.nome);
        return n;
    }();
    return nomes;
}

TSqlCriterios SeparaSqlCriterios(const TStrings& sql)
{
    // Corpo starts as the whole SQL and is cut at the end. With ten lines, WHERE marker at index 6
    // and ORDER BY marker at 8, Cauda takes 8 and 9, Corpo keeps 0 to 5, and the old condition in
    // 6 and 7 is dropped.
    TSqlCriterios partes{sql, {}};
    const int orderBy = ultimaLinhaCom(sql, kClausulaOrderBy);
    const int where = ultimaLinhaCom(sql, kClausulaWhere);
    int fim = sql.Count();
    if (orderBy > 0) {
        for (int i = orderBy; i < sql.Count(); ++i)
            partes.Cauda.Add(sql[i]);
        fim = orderBy;
    }
    if (where > 0 && where < fim)
        fim = where;
    while (partes.Corpo.Count() > fim)
        partes.Corpo.Delete(partes.Corpo.Count() - 1);
    return partes;
}

void AdicionaCriterios(TStrings& corpo, const std::vector<TCriterioFiltro>& criterios, const TTipoCampo& tipoCampo)
{
    // Lines are gathered aside so that a row refused halfway leaves corpo untouched.
    QStringList linhas;
    for (std::size_t i = 0; i < criterios.size(); ++i) {
        const TCriterioFiltro& c = criterios[i];
        const QString campo = c.Campo.trimmed();
        const std::optional<db::FieldType> tipo = tipoCampo(campo);
        if (!tipo)
            throw ECriterioFiltro(QStringLiteral("Campo desconhecido: ") + campo);
        // Any connector other than OU, an empty one included, becomes AND. Rows are not grouped by
        // parentheses, so A OU B E C reads as A OR (B AND C).
        QString conector;
        if (i > 0)
            conector = c.Conector.trimmed() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
        QString coluna;
        try {
            coluna = ColunaEntreAspas(campo);
        } catch (const Exception& e) {
            throw ECriterioFiltro(e.Message());
        }
        // A second row OU, VALOR, ENTRE, 1, 10 on a number field becomes OR  "VALOR" BETWEEN 1 AND
        // 10.
        QString linha = conector + QStringLiteral("  ") + coluna + QLatin1Char(' ') + operadorSql(c.Operador.trimmed());
        const QString valor = operando(TCriterioFiltro{c.Conector, c.Campo, c.Operador.trimmed(), c.Valor1, c.Valor2},
                                       TipoValorFiltro(*tipo));
        if (!valor.isEmpty())
            linha += QLatin1Char(' ') + valor;
        linhas << linha;
    }
    if (linhas.isEmpty())
        return;
    // The marker lets SeparaSqlCriterios find and remove this condition the next time; without it
    // a second filter would pile up on the first.
    corpo.Add(QString::fromUtf8(kClausulaWhere));
    corpo.Add(QStringLiteral("WHERE "));
    for (const QString& linha : linhas)
        corpo.Add(linha);
}

TStrings SqlTesteCriterios(const TStrings& corpo, bool temCriterios)
{
    // Works on a copy, leaving corpo for the real query. temCriterios must say whether
    // AdicionaCriterios wrote rows, since an AND without a WHERE, or a second WHERE, is a syntax
    // error.
    TStrings teste = corpo;
    teste.Add(temCriterios ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0"));
    return teste;
}

}  // namespace zelva
