/*
 * Gathers the values that fill the placeholders of a title's boleto observation, from the title
 * row's columns and from three look-ups of its note, order and codes. Both classes go through
 * valoresCom, which decides from the text which look-ups are needed and asks its callback for a
 * row. The single-title class answers by running a kept statement for that title; the dataset
 * class reads the keys of all its rows at once and answers from m_lidas. Both build their SQL from
 * kConsultas, so they read the same columns. An unset value means the placeholder stays, while an
 * empty text replaces it.
 */
#include "boletos/generation/ObservacaoTitulo.h"

#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

// Nothing when the dataset has no such column, which is different from a column that is there but
// holds zero or an empty text. The two functions below keep the same distinction.
std::optional<double> numero(TField* f)
{
    if (f)
        return f->AsFloat();
    return std::nullopt;
}

std::optional<Currency> quantia(TField* f)
{
    if (f)
        return f->AsCurrency();
    return std::nullopt;
}

std::optional<QString> texto(TField* f)
{
    if (f)
        return f->AsString();
    return std::nullopt;
}

// The look-ups of the note, the order and the title's codes: the columns
// they give and what follows them up to the title's key.
struct Consulta {
    const char* colunas;
    // Must equal the number of names in `colunas`: it is how many fields are read back from a row.
    int quantas;
    const char* deOnde;
    // Compared with the title's key in WHERE and, in the statement of many titles, also selected,
    // so it carries the R. alias where the tables are joined.
    const char* chave;
};
// The position in this table is the look-up's number everywhere: the enum below, the array of
// queries in TConsultaObservacaoTitulo::Valores and the three slots of m_lidas follow the same
// order and have to change with it.
constexpr Consulta kConsultas[] = {
    {"N.NOTA_SAIDA", 1,
     "  FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELVA_MAT.NOTA_SAIDA N\n"
     " WHERE N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n   AND ",
     "R.SEQUENCIAL_TITULO_RECEBER"},
    {"P.NUMERO_PEDIDO", 1,
     "  FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELVA_VEN.PEDIDO P\n"
     " WHERE P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n   AND ",
     "R.SEQUENCIAL_TITULO_RECEBER"},
    {"CODIGO_CLIENTE, CODIGO_REPRESENTANTE", 2, "  FROM ZELVA_FIN.TITULO_RECEBER\n WHERE ",
     "SEQUENCIAL_TITULO_RECEBER"},
};
enum { kNota, kPedido, kCodigos };

QString sqlDeUm(const Consulta& c)
{
    // For kCodigos this gives SELECT CODIGO_CLIENTE, CODIGO_REPRESENTANTE FROM
    // ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber.
    return QStringLiteral("SELECT /*PRG# 9070*/ ") + QLatin1String(c.colunas) + u'\n' + QLatin1String(c.deOnde)
           + QLatin1String(c.chave) + QStringLiteral(" = :sequencial_titulo_receber");
}

// The statement of many titles, up to its IN list: the key first, then
// the look-up's columns.
QString sqlDeMuitos(const Consulta& c)
{
    return QStringLiteral("SELECT /*PRG# 9070*/ ") + QLatin1String(c.chave) + QStringLiteral(", ")
           + QLatin1String(c.colunas) + u'\n' + QLatin1String(c.deOnde) + QLatin1String(c.chave)
           + QStringLiteral(" IN (");
}

// The first row's columns as text (empty when there is no row); nothing
// when the statement fails, which leaves the placeholders in the text.
std::optional<QStringList> primeiraLinha(TQuery& q, const QVariant& titulo, int colunas)
{
    try {
        // The same query serves title after title, and a read that threw after Open would have
        // left it open, so it is closed before the parameter changes.
        q.Close();
        q.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetValue(titulo);
        q.Open();
        QStringList valores;
        // The list has `colunas` entries even without a row, so callers may index it without
        // checking its size.
        for (int i = 0; i < colunas; ++i)
            valores << (q.IsEmpty() ? QString() : q.Fields(i).AsString());
        q.Close();
        return valores;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

}  // namespace

// The title's columns the values take, found once.
struct CamposObservacao {
    // The field pointers are borrowed from the dataset and must not outlive it; a column it lacks
    // is kept as null.
    explicit CamposObservacao(TQuery& titulo)
        : descontoAbatimento(titulo.FindField(QStringLiteral("DESCONTO_ABATIMENTO"))),
          valorMulta(titulo.FindField(QStringLiteral("VALOR_MULTA"))),
          diasProtesto(titulo.FindField(QStringLiteral("DIAS_PROTESTO"))),
          multa(titulo.FindField(QStringLiteral("MULTA"))),
          moraDiaria(titulo.FindField(QStringLiteral("MORA_DIARIA"))),
          percentualMoraDiaria(titulo.FindField(QStringLiteral("PERCENTUAL_MORA_DIARIA"))),
          valorDesconto(titulo.FindField(QStringLiteral("VALOR_DESCONTO"))),
          desconto(titulo.FindField(QStringLiteral("DESCONTO"))),
          dataDesconto(titulo.FindField(QStringLiteral("DATA_DESCONTO"))),
          dataProtesto(titulo.FindField(QStringLiteral("DATA_PROTESTO"))),
          chave(titulo.FindField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")))
    {}

    // Reads whatever row the dataset is on at the call, so one object serves row after row.
    [[nodiscard]] ValoresObservacao Valores() const
    {
        ValoresObservacao v;
        v.descontoAbatimento = quantia(descontoAbatimento);
        v.valorMulta = quantia(valorMulta);
        v.diasProtesto = numero(diasProtesto);
        v.multa = numero(multa);
        v.moraDiaria = quantia(moraDiaria);
        v.percentualMoraDiaria = numero(percentualMoraDiaria);
        v.valorDesconto = quantia(valorDesconto);
        v.desconto = numero(desconto);
        v.dataDesconto = texto(dataDesconto);
        v.dataProtesto = texto(dataProtesto);
        return v;
    }

    TField* descontoAbatimento;
    TField* valorMulta;
    TField* diasProtesto;
    TField* multa;
    TField* moraDiaria;
    TField* percentualMoraDiaria;
    TField* valorDesconto;
    TField* desconto;
    TField* dataDesconto;
    TField* dataProtesto;
    // Null when the dataset has no key column; valoresCom then asks for no look-up, and lidas()
    // relies on that when it uses this pointer.
    TField* chave;
};

TConsultaObservacaoTitulo::TConsultaObservacaoTitulo()
{
    // The texts are set once here; from one title to the next only the key parameter changes.
    m_nota.SQL.SetText(sqlDeUm(kConsultas[kNota]));
    m_pedido.SQL.SetText(sqlDeUm(kConsultas[kPedido]));
    m_codigos.SQL.SetText(sqlDeUm(kConsultas[kCodigos]));
}

namespace {

// The row's values, with the look-ups the text asks for: `linha` gives a
// look-up's first row for the title's key, nothing where it failed.
template <typename Linha>
ValoresObservacao valoresCom(const CamposObservacao& campos, const QString& observacao, Linha linha)
{
    ValoresObservacao v = campos.Valores();
    const bool nota = PedeNotaSaida(observacao), pedido = PedeNumeroPedido(observacao),
               codigos = PedeCodigosTitulo(observacao);
    // Without a key to search by, or without a placeholder that needs a look-up, no statement runs
    // and the row's own columns are the whole answer.
    if (!campos.chave || !(nota || pedido || codigos))
        return v;
    const QVariant seq = campos.chave->Value();
    if (nota)
        if (const auto l = linha(kNota, seq))
            v.notaSaida = l->at(0);
    if (pedido)
        if (const auto l = linha(kPedido, seq))
            v.numeroPedido = l->at(0);
    if (codigos)
        if (const auto l = linha(kCodigos, seq)) {
            // Both codes come from one row, so they are set together or both keep their
            // placeholders.
            v.codigoCliente = l->at(0);
            v.codigoAgente = l->at(1);
        }
    return v;
}

}  // namespace

ValoresObservacao TConsultaObservacaoTitulo::Valores(TQuery& titulo, const QString& observacao)
{
    TQuery* const consultas[] = {&m_nota, &m_pedido, &m_codigos};
    // The columns are found anew on each call, since each call may bring another dataset; the
    // temporary lives until valoresCom returns.
    return valoresCom(CamposObservacao(titulo), observacao, [&](int consulta, const QVariant& seq) {
        return primeiraLinha(*consultas[consulta], seq, kConsultas[consulta].quantas);
    });
}

TConsultaObservacaoTitulos::TConsultaObservacaoTitulos(TQuery& titulos)
    : m_titulos(titulos), m_campos(std::make_unique<CamposObservacao>(titulos))
{}

// Defined here because the unique_ptr needs the complete CamposObservacao to delete it, and the
// header only declares that type.
TConsultaObservacaoTitulos::~TConsultaObservacaoTitulos() = default;

// Every title's key read at once; a title without key, or without a row,
// reads empty, as its own statement would.
const TConsultaObservacaoTitulos::Lidas& TConsultaObservacaoTitulos::lidas(int consulta)
{
    // Two levels of optional: the outer one is empty until the look-up has been tried, the inner
    // one is empty when the try failed.
    std::optional<Lidas>& lidas = m_lidas[consulta];
    if (lidas)
        return *lidas;
    const Consulta& c = kConsultas[consulta];
    std::vector<QVariant> chaves;
    const int linhas = m_titulos.RecordCount();
    chaves.reserve(std::size_t(linhas));
    for (int i = 0; i < linhas; ++i)
        if (const QVariant chave = m_titulos.RowValue(i, m_campos->chave->Index()); chave.isValid() && !chave.isNull())
            chaves.push_back(chave);
    QHash<double, QStringList> lidos;
    try {
        TQuery q;
        LeComChaves(q, sqlDeMuitos(c), chaves, [&](TQuery& linha) {
            // Keys are compared as doubles, exact for whole numbers up to 2^53; Valores converts
            // the row's key the same way before searching.
            const double chave = linha.Fields(0).Value().toDouble();
            // Only the first row of a key counts, as in the statement for one title.
            if (lidos.contains(chave))
                return;
            QStringList valores;
            for (int i = 1; i <= c.quantas; ++i)
                valores << linha.Fields(i).AsString();
            lidos.insert(chave, valores);
        });
        lidas = Lidas(std::move(lidos));
    } catch (const Exception&) {
        // This fills the outer optional with an empty inner one, so a failed statement is
        // remembered and not run again for each row. Assigning std::nullopt would instead clear
        // the slot and leave the return below nothing to dereference.
        lidas = Lidas();
    }
    return *lidas;
}

ValoresObservacao TConsultaObservacaoTitulos::Valores(const QString& observacao)
{
    return valoresCom(*m_campos, observacao, [&](int consulta, const QVariant& seq) -> std::optional<QStringList> {
        const Lidas& lidos = lidas(consulta);
        if (!lidos)
            return std::nullopt;
        // A null key skips the search and ends, like a key without a row, in the list of empty
        // texts below: one for the note or the order, two for the codes.
        const auto achada = seq.isNull() ? lidos->cend() : lidos->constFind(seq.toDouble());
        if (achada != lidos->cend())
            return *achada;
        return QStringList(qsizetype(kConsultas[consulta].quantas), QString());
    });
}

}  // namespace zelva::boletos
