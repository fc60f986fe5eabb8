/*
 * Settles receivable titles in two stages: the lines being prepared sit in a database work table,
 * and the Grava functions then turn them into receipt rows. A WorkRecebimento owns one key in that
 * table, and its methods and abreWork filter by it, so callers fill the work rows before asking
 * for receipts. Invoice, bank and cheque receipts share one column list and one binder, and differ
 * in their key columns and the rows written beside them. The lookups at the top supply accounts
 * and parameters, and the cheque functions at the end store and remove the cheques that receipts
 * link to.
 */
#include "receivables/settlement/BaixaTitulos.h"

#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva {


namespace {

// The accounts of the company itself or of a company that lists it as its
// branch, the company bound as :empresa.
const char* const kCondicaoEmpresaConta =
    "(    (codigo_empresa = :empresa)"
    "  OR (codigo_empresa IN (SELECT e.codigo_empresa"
    "                           FROM zelva_fis.filial e"
    "                          WHERE e.codigo_empresa_filial = :empresa))"
    ")";

// A null account of a receipt row is written 0, as the receipts keep them.
QVariant contaOuZero(const QVariant& conta) { return conta.isNull() ? QVariant(0) : conta; }

// The columns every receipt row copies from its work row, in their order.
const char* const kColunasRecebimento =
    "SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, "
    "ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2";

// Copies the current row of work into the parameters of a statement built by insercao. Parameters
// and columns carry the same names, so one name serves both sides; a column added to
// kColunasRecebimento also needs a binding here. The receipt's own key and any extra columns are
// left to the caller.
void vinculaRecebimento(TQuery& destino, TQuery& work)
{
    for (const char* coluna : {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_TIPO_BAIXA"}) {
        const QString nome = QString::fromLatin1(coluna);
        destino.ParamByName(nome).SetAsInteger(work.FieldByName(nome).AsLargeInt());
    }
    for (const char* coluna : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"}) {
        const QString nome = QString::fromLatin1(coluna);
        destino.ParamByName(nome).SetAsCurrency(work.FieldByName(nome).AsCurrency());
    }
    // Work rows hold a null account beside a zero amount, so a title with ACRESCIMO1 = 0 reaches
    // its receipt with CONTA_ACRESCIMO1 = 0 rather than null.
    for (const char* coluna : {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"}) {
        const QString nome = QString::fromLatin1(coluna);
        destino.ParamByName(nome).SetValue(contaOuZero(work.FieldByName(nome).Value()));
    }
    destino.ParamByName(QStringLiteral("DATA")).SetAsDateTime(work.FieldByName(QStringLiteral("DATA")).AsDateTime());
}

// A receipt row's insert: its own columns and values first (its key), the
// work row's columns bound by name, then USUARIO and whatever follows.
QString insercao(const char* tabela, const QString& colunas, const QString& valores, const QString& depois = {},
                 const QString& valoresDepois = {})
{
    QString copiadas = QString::fromLatin1(kColunasRecebimento);
    // Derives the parameter list from the column list: "DATA, DESCONTO1" gets a leading colon and
    // then one after each comma, giving ":DATA, :DESCONTO1". This depends on the separator being
    // exactly a comma and one space, also where the literal is split over source lines.
    QString vinculadas = QStringLiteral(":") + copiadas;
    vinculadas.replace(QLatin1String(", "), QLatin1String(", :"));
    // Both halves of the statement follow the same order: own columns, copied columns, USUARIO,
    // trailing columns. What a caller passes in colunas must therefore match valores one for one,
    // and likewise depois and valoresDepois.
    return QStringLiteral("INSERT INTO ZELVA_FIN.") + QString::fromLatin1(tabela) + QStringLiteral(" (") + colunas
           + QStringLiteral(", ") + copiadas + QStringLiteral(", USUARIO") + depois + QStringLiteral(")\nVALUES (")
           + valores + QStringLiteral(", ") + vinculadas + QStringLiteral(", USER") + valoresDepois + QStringLiteral(")");
}

}  // namespace

// Turns an account number as typed into the internal account code, searching the accounts the
// company may use. If company 2 is registered as a branch of company 1, a search for company 2
// accepts accounts of either.
QVariant CodigoContaContabil(const QVariant& numero, int empresa)
{
    // A null, blank or "0" number means no account and yields a null value without a query. The
    // trimmed text is also what gets searched, so " 123 " finds account 123.
    const QString conta = numero.toString().trimmed();
    if (numero.isNull() || conta.isEmpty() || conta == u"0")
        return {};
    // The company condition brings its own outer parentheses; without them its OR would escape the
    // AND and match accounts with a different number.
    return PegaValorConsulta(QStringLiteral("SELECT codigo_conta_contabil FROM zelva_fis.conta_contabil"
                                            " WHERE conta = :conta AND ")
                                 + QString::fromLatin1(kCondicaoEmpresaConta),
                             {{QStringLiteral("conta"), conta}, {QStringLiteral("empresa"), empresa}});
}

// Reads a company's default accounts for additions and discounts, with the flags that say which
// amounts go into which field. Returns nullopt when the company has no parameter row.
std::optional<ParametrosRecebimento> LeParametrosRecebimento(int empresa)
{
    // The outer joins keep the parameter row when one of the four accounts is not set or not
    // found; that account then comes back null. With plain joins a single missing account would
    // make the whole set of parameters look absent.
    const std::vector<QVariant> r = PegaLinhaConsulta(
        QStringLiteral(
            "Select CA1.Conta Rec_Acrescimo1, CA2.Conta Rec_Acrescimo2, CD1.Conta Rec_Desconto1, CD2.Conta Rec_Desconto2, "
            "P.Rec_Acrescimo1_Multa, P.Rec_Acrescimo2_Multa, P.Rec_Acrescimo1_Mora, P.Rec_Acrescimo2_Mora, "
            "P.Rec_Desconto1_Desconto_Ate, P.Rec_Desconto2_Desconto_Ate, P.Rec_Desconto1_Abatimento, "
            "P.Rec_Desconto2_Abatimento\n"
            "  From ZELVA_FIN.PARAMETROS P, ZELVA_FIS.CONTA_CONTABIL CA1, ZELVA_FIS.CONTA_CONTABIL CA2,\n"
            "       ZELVA_FIS.CONTA_CONTABIL CD1, ZELVA_FIS.CONTA_CONTABIL CD2\n"
            " Where CA1.Codigo_Conta_Contabil(+) = P.Rec_Acrescimo1 And CA2.Codigo_Conta_Contabil(+) = P.Rec_Acrescimo2\n"
            "   And CD1.Codigo_Conta_Contabil(+) = P.Rec_Desconto1 And CD2.Codigo_Conta_Contabil(+) = P.Rec_Desconto2\n"
            "   And P.codigo_empresa = :empresa"),
        {{QStringLiteral("empresa"), empresa}});
    if (r.empty())
        return std::nullopt;
    // The flags count only when they are 1.
    const auto um = [&r](int i) { return r[std::size_t(i)].toInt() == 1; };
    // Fields are filled by position, so the order of the select list, these indexes and the
    // members of ParametrosRecebimento must change together: 0 to 3 are account numbers, 4 to 11
    // the flags.
    ParametrosRecebimento p{r[0], r[1], r[2], r[3], um(4), um(5), um(6), um(7), um(8), um(9), um(10), um(11)};
    return p;
}

// Finds an active current account by its number, provided the database package permits it for this
// settlement type. Returns nullopt when no account passes all the conditions, without telling
// which one failed.
std::optional<ContaRecebimento> ContaCorrenteRecebimento(const QString& numero, int tipoBaixa, int empresaLocal)
{
    // With this setting at 1 the account must also belong to the local company or to a company
    // that lists it as a branch; otherwise empresaLocal is ignored.
    const bool local = PegaConfiguracao(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt() == 1;
    // The agency is outer joined, so an account without one is still found with empty agency
    // fields, while an account without a matching bank is not. The :empresa parameter is passed
    // only when the clause that names it is added, so the two choices on local must stay in step.
    const std::vector<QVariant> r = PegaLinhaConsulta(
        QStringLiteral("SELECT C.sequencial_conta_corrente, C.numero_conta, C.nome_conta, B.codigo_banco, B.nome,"
                       " A.codigo_agencia, A.nome_agencia\n"
                       "  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A, ZELVA_FIN.BANCO B\n"
                       " WHERE A.sequencial_agencia(+) = C.sequencial_agencia AND B.codigo_banco = C.codigo_banco\n"
                       "   AND C.numero_conta = :conta AND C.Ativa = 'S'\n"
                       "   AND zelva_fin.pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, c.sequencial_conta_corrente) = 1\n")
            + (local ? QStringLiteral("   AND ((C.codigo_empresa = :empresa) OR (C.codigo_empresa IN"
                                      " (SELECT e.codigo_empresa FROM zelva_fis.filial e"
                                      "   WHERE e.codigo_empresa_filial = :empresa)))")
                     : QString()),
        local ? std::vector<std::pair<QString, QVariant>>{{QStringLiteral("conta"), numero.trimmed()},
                                                          {QStringLiteral("tipo_baixa"), tipoBaixa},
                                                          {QStringLiteral("empresa"), empresaLocal}}
              : std::vector<std::pair<QString, QVariant>>{{QStringLiteral("conta"), numero.trimmed()},
                                                          {QStringLiteral("tipo_baixa"), tipoBaixa}});
    if (r.empty())
        return std::nullopt;
    // The key travels as a double, as other keys do here; whole numbers stay exact in it up to 2
    // to the power 53.
    return ContaRecebimento{r[0].toDouble(), r[1].toString(), r[2].toString(), r[3].toString(),
                            r[4].toString(), r[5].toString(), r[6].toString()};
}

// Lists the numbers of the selected titles whose collection kind is registered against this
// settlement type; an empty list means none is. The selection is not a parameter: it is read from
// zelva.clausula_in under key 1, so the caller must have put the title keys there first.
QStringList TitulosComEspecieProibida(int tipoBaixa)
{
    TQuery q(BaseDeDados());
    // DISTINCT works on rows that include the title key, so two different titles sharing one
    // printed number are both listed.
    q.SQL.SetText(QStringLiteral("SELECT DISTINCT t.sequencial_titulo_receber, e.codigo_tipo_baixa, t.id_especie_cobranca,"
                                 " t.numero_titulo\n"
                                 "  FROM zelva_fin.titulo_receber t, zelva_fin.tipo_baixa_especie_cobranca e\n"
                                 " WHERE e.id_especie_cobranca = t.id_especie_cobranca\n"
                                 "   AND e.codigo_tipo_baixa = :tipo\n"
                                 "   AND t.sequencial_titulo_receber IN (SELECT numero FROM zelva.clausula_in WHERE chave = 1)\n"
                                 " ORDER BY t.sequencial_titulo_receber"));
    q.ParamByName(QStringLiteral("tipo")).SetAsInteger(tipoBaixa);
    q.Open();
    QStringList numeros;
    for (; !q.Eof(); q.Next())
        numeros << q.FieldByName(QStringLiteral("numero_titulo")).AsString();
    return numeros;
}

// Each object draws a fresh key from the sequence, which keeps the rows of two open screens apart
// in the shared table. No row exists until Insere is called.
WorkRecebimento::WorkRecebimento() : m_id(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_WORK_RECEBIMENTO"))) {}

WorkRecebimento::~WorkRecebimento()
{
    // A destructor is noexcept by default, so an exception leaving Limpa here would end the
    // program.
    try {
        Limpa();
    } catch (...) {
        // The session went first: the rows stay under a key no screen draws again.
    }
}

// Deletes the rows under this object's key and keeps the key, so the object can be filled again
// afterwards.
void WorkRecebimento::Limpa()
{
    TQuery q(BaseDeDados());
    q.SQL.SetText(QStringLiteral("DELETE FROM ZELVA_FIN.WORK_RECEBIMENTO WHERE ID_FORMULARIO = :id"));
    q.ParamByName(QStringLiteral("id")).SetAsFloat(m_id);
    q.ExecSQL();
}

namespace {

// A work row's values, each account as the code of the working company's
// account and kept only beside an amount other than 0.
void vinculaLinha(TQuery& q, const LinhaTrabalho& l, int empresa)
{
    // Binds everything except :id, which belongs to the WorkRecebimento and is bound by its
    // methods. Insere and Altera share this function, so both statements must use these same
    // parameter names.
    const ValoresRecebimento& v = l.valores;
    q.ParamByName(QStringLiteral("titulo")).SetAsFloat(l.titulo);
    q.ParamByName(QStringLiteral("tipo")).SetAsInteger(l.tipoBaixa);
    q.ParamByName(QStringLiteral("bruto")).SetAsCurrency(v.valorBruto);
    q.ParamByName(QStringLiteral("liquido")).SetAsCurrency(v.valorLiquido);
    q.ParamByName(QStringLiteral("ACRESCIMO1")).SetAsCurrency(v.acrescimo1);
    q.ParamByName(QStringLiteral("ACRESCIMO2")).SetAsCurrency(v.acrescimo2);
    q.ParamByName(QStringLiteral("DESCONTO1")).SetAsCurrency(v.desconto1);
    q.ParamByName(QStringLiteral("DESCONTO2")).SetAsCurrency(v.desconto2);
    // Each number is looked up whatever its amount; the DECODE in the statements then drops the
    // code beside a zero. An ACRESCIMO1 of 5.00 keeps its account code, while an ACRESCIMO1 of 0
    // stores NULL even if a number was given. The lookups cost up to four queries a line.
    q.ParamByName(QStringLiteral("CONTA_ACRESCIMO1")).SetValue(CodigoContaContabil(v.contaCA1, empresa));
    q.ParamByName(QStringLiteral("CONTA_ACRESCIMO2")).SetValue(CodigoContaContabil(v.contaCA2, empresa));
    q.ParamByName(QStringLiteral("CONTA_DESCONTO1")).SetValue(CodigoContaContabil(v.contaCD1, empresa));
    q.ParamByName(QStringLiteral("CONTA_DESCONTO2")).SetValue(CodigoContaContabil(v.contaCD2, empresa));
    q.ParamByName(QStringLiteral("data")).SetAsDateTime(l.data);
    q.ParamByName(QStringLiteral("observacao")).SetAsString(l.observacao);
}

}  // namespace

// The braces build a one-element vector, which selects the overload below, so a single line
// follows the same path as many.
void WorkRecebimento::Insere(const LinhaTrabalho& l, int empresa) { Insere(std::vector<LinhaTrabalho>{l}, empresa); }

// Adds the lines in one transaction. Commit comes after the last line, so an exception on any of
// them leaves before it is reached. An empty vector inserts nothing.
void WorkRecebimento::Insere(const std::vector<LinhaTrabalho>& linhas, int empresa)
{
    TDatabase& db = BaseDeDados();
    TOwnTransaction transacao(db);
    TQuery q(db);
    // TRUNC drops the time of day, so DATA holds whole days. The movement key starts as a fixed 1
    // and is overwritten by GravaRecebimentoBanco once the real movement is known.
    q.SQL.SetText(QStringLiteral(
        "INSERT INTO ZELVA_FIN.WORK_RECEBIMENTO (ID_FORMULARIO, SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE,\n"
        "  SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1,\n"
        "  ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO)\n"
        "VALUES (:id, 1, 1, :titulo, DECODE(:ACRESCIMO1, 0, NULL, :CONTA_ACRESCIMO1), :tipo, :bruto, :liquido,\n"
        "  :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, TRUNC(:data),\n"
        "  DECODE(:ACRESCIMO2, 0, NULL, :CONTA_ACRESCIMO2), DECODE(:DESCONTO1, 0, NULL, :CONTA_DESCONTO1),\n"
        "  DECODE(:DESCONTO2, 0, NULL, :CONTA_DESCONTO2), :observacao)"));
    // Bound once before the loop because it is the same for each line; vinculaLinha replaces all
    // the other parameters on each pass.
    q.ParamByName(QStringLiteral("id")).SetAsFloat(m_id);
    for (const LinhaTrabalho& l : linhas) {
        vinculaLinha(q, l, empresa);
        q.ExecSQL();
    }
    transacao.Commit();
}

// Rewrites the work row of l.titulo under this object's key. The title is the search key and
// cannot be changed here: to swap titles, use Exclui and then Insere. A title without a work row
// updates nothing and raises no error here.
void WorkRecebimento::Altera(const LinhaTrabalho& l, int empresa)
{
    TQuery q(BaseDeDados());
    q.SQL.SetText(QStringLiteral(
        "UPDATE ZELVA_FIN.WORK_RECEBIMENTO\n"
        "   SET CONTA_ACRESCIMO1 = DECODE(:ACRESCIMO1, 0, NULL, :CONTA_ACRESCIMO1), CODIGO_TIPO_BAIXA = :tipo,\n"
        "       VALOR_BRUTO = :bruto, VALOR_LIQUIDO = :liquido, ACRESCIMO1 = :ACRESCIMO1, ACRESCIMO2 = :ACRESCIMO2,\n"
        "       DESCONTO1 = :DESCONTO1, DESCONTO2 = :DESCONTO2, DATA = TRUNC(:data),\n"
        "       CONTA_ACRESCIMO2 = DECODE(:ACRESCIMO2, 0, NULL, :CONTA_ACRESCIMO2),\n"
        "       CONTA_DESCONTO1 = DECODE(:DESCONTO1, 0, NULL, :CONTA_DESCONTO1),\n"
        "       CONTA_DESCONTO2 = DECODE(:DESCONTO2, 0, NULL, :CONTA_DESCONTO2), OBSERVACAO = :observacao\n"
        " WHERE ID_FORMULARIO = :id AND SEQUENCIAL_TITULO_RECEBER = :titulo"));
    q.ParamByName(QStringLiteral("id")).SetAsFloat(m_id);
    vinculaLinha(q, l, empresa);
    q.ExecSQL();
}

// Takes one title out of the work rows; a title that is not among them deletes nothing.
void WorkRecebimento::Exclui(double titulo)
{
    TQuery q(BaseDeDados());
    q.SQL.SetText(QStringLiteral("DELETE FROM ZELVA_FIN.WORK_RECEBIMENTO WHERE ID_FORMULARIO = :id"
                                 " AND SEQUENCIAL_TITULO_RECEBER = :titulo"));
    q.ParamByName(QStringLiteral("id")).SetAsFloat(m_id);
    q.ParamByName(QStringLiteral("titulo")).SetAsFloat(titulo);
    q.ExecSQL();
}

// Counted in the database on each call, so it reflects earlier inserts and deletes with no counter
// to keep in step.
int WorkRecebimento::Quantidade() const
{
    return PegaValorConsulta(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.WORK_RECEBIMENTO WHERE ID_FORMULARIO = :id"),
                             {{QStringLiteral("id"), m_id}})
        .toInt();
}

// SUM over no rows is null in SQL, and NVL turns that into 0, so an empty work set totals zero.
Currency WorkRecebimento::TotalLiquido() const
{
    return Currency::fromValue(
        PegaValorConsulta(QStringLiteral("SELECT NVL(SUM(VALOR_LIQUIDO), 0) FROM ZELVA_FIN.WORK_RECEBIMENTO"
                                         " WHERE ID_FORMULARIO = :id"),
                          {{QStringLiteral("id"), m_id}}));
}

// Counts different customers, not titles: three titles of which two belong to the same customer
// give 2. The customer comes from the title, as the work rows are not read for one.
int WorkRecebimento::Clientes() const
{
    return PegaValorConsulta(QStringLiteral("select count(distinct t.codigo_cliente) from zelva_fin.work_recebimento w,"
                                            " zelva_fin.titulo_receber t"
                                            " where t.sequencial_titulo_receber = w.sequencial_titulo_receber"
                                            "   and w.id_formulario = :id"),
                             {{QStringLiteral("id"), m_id}})
        .toInt();
}

namespace {

// The screen's work rows, one title or all.
void abreWork(TQuery& q, const WorkRecebimento& work, std::optional<double> titulo = std::nullopt)
{
    // The title filter and its parameter are added under the same test, since binding :titulo
    // without the clause would name a parameter the statement does not have. The fixed order makes
    // receipts get written in title order.
    q.SQL.SetText(QStringLiteral("SELECT * FROM ZELVA_FIN.WORK_RECEBIMENTO WHERE ID_FORMULARIO = :id")
                  + (titulo ? QStringLiteral(" AND SEQUENCIAL_TITULO_RECEBER = :titulo") : QString())
                  + QStringLiteral(" ORDER BY SEQUENCIAL_TITULO_RECEBER"));
    q.ParamByName(QStringLiteral("id")).SetAsFloat(work.Id());
    if (titulo)
        q.ParamByName(QStringLiteral("titulo")).SetAsFloat(*titulo);
    q.Open();
}

}  // namespace

// Writes the invoice receipt of one title from its work row, which must already exist. It runs a
// single INSERT, opens no transaction of its own and leaves the work row in place.
void GravaRecebimentoFatura(const WorkRecebimento& work, double titulo)
{
    TQuery linha(BaseDeDados());
    abreWork(linha, work, titulo);
    // Checked before anything is written, so a title missing from the work rows ends in the
    // message and no receipt.
    if (linha.IsEmpty())
        throw Exception(QStringLiteral("Não há títulos para baixar !"));
    TQuery insere(BaseDeDados());
    // The key is drawn inside the INSERT because nothing else here refers to it. OBSERVACAO is not
    // among the shared columns, so it goes in as a trailing column and is bound separately below.
    insere.SQL.SetText(insercao("RECEBIMENTO_FATURA", QStringLiteral("ID_RECEBIMENTO_FATURA"),
                                QStringLiteral("ZELVA_FIN.SQ_RECEBIMENTO_FATURA.NEXTVAL"), QStringLiteral(", OBSERVACAO"),
                                QStringLiteral(", :OBSERVACAO")));
    vinculaRecebimento(insere, linha);
    insere.ParamByName(QStringLiteral("OBSERVACAO")).SetValue(linha.FieldByName(QStringLiteral("OBSERVACAO")).Value());
    insere.ExecSQL();
}

// Settles all the work rows against one bank movement and returns the movement's key. The order
// matters: the movement is inserted, the work rows are stamped with its key and day, and the
// receipts are then copied from the stamped rows, all before one Commit.
double GravaRecebimentoBanco(const WorkRecebimento& work, const MovimentoRecebimento& m)
{
    TDatabase& db = BaseDeDados();
    TQuery linhas(db);
    abreWork(linhas, work);
    if (linhas.IsEmpty())
        throw Exception(QStringLiteral("Não há títulos para baixar !"));
    TOwnTransaction transacao(db);
    // A key given by the caller is used as it is, and 0 asks for a new one. The INSERT below runs
    // either way, so a given key names the row to be created.
    const double movimento =
        m.movimento != 0 ? m.movimento : PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_MOVIMENTO_BANCARIO"));
    TQuery insere(db);
    // The movement's amount is summed from the work rows inside the INSERT, not passed in. Net
    // values of 100.00 and 50.50 give a movement of 150.50, in line with the receipts copied from
    // the same rows.
    insere.SQL.SetText(QStringLiteral(
        "INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA,\n"
        "  CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, ORIGEM, VALOR, CODIGO_EMPRESA)\n"
        "VALUES (:movimento, :conta, TRUNC(:data), :historico, :especie, :documento, 'R',\n"
        "  (SELECT NVL(SUM(VALOR_LIQUIDO), 0) FROM ZELVA_FIN.WORK_RECEBIMENTO WHERE ID_FORMULARIO = :id), :empresa)"));
    insere.ParamByName(QStringLiteral("movimento")).SetAsFloat(movimento);
    insere.ParamByName(QStringLiteral("conta")).SetAsFloat(m.contaCorrente);
    insere.ParamByName(QStringLiteral("data")).SetAsDateTime(m.data);
    insere.ParamByName(QStringLiteral("historico")).SetAsInteger(m.historico);
    insere.ParamByName(QStringLiteral("especie")).SetAsString(m.especie);
    insere.ParamByName(QStringLiteral("documento")).SetAsString(m.documento);
    insere.ParamByName(QStringLiteral("id")).SetAsFloat(work.Id());
    insere.ParamByName(QStringLiteral("empresa")).SetAsInteger(m.empresa);
    insere.ExecSQL();

    // Gives all the work rows the movement's day, replacing the day each line was entered with, so
    // that the receipts and the movement agree on the date.
    TQuery atualiza(db);
    atualiza.SQL.SetText(QStringLiteral("UPDATE ZELVA_FIN.WORK_RECEBIMENTO\n"
                                        "   SET SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento, DATA = TRUNC(:data)\n"
                                        " WHERE ID_FORMULARIO = :id"));
    atualiza.ParamByName(QStringLiteral("movimento")).SetAsFloat(movimento);
    atualiza.ParamByName(QStringLiteral("data")).SetAsDateTime(m.data);
    atualiza.ParamByName(QStringLiteral("id")).SetAsFloat(work.Id());
    atualiza.ExecSQL();

    // The query was opened before the update and still holds the old dates. Reopening it reads the
    // stamped rows; without this vinculaRecebimento would copy the earlier DATA into the receipts.
    linhas.Close();
    linhas.Open();
    TQuery titulo(db);
    // The movement key is not one of the shared columns, so it is listed beside the receipt key
    // and bound in the loop.
    titulo.SQL.SetText(insercao("RECEBIMENTO_TITULO", QStringLiteral("ID_RECEBIMENTO_TITULO, SEQUENCIAL_MOVIMENTO_BANCARIO"),
                                QStringLiteral("ZELVA_FIN.SQ_RECEBIMENTO_TITULO.NEXTVAL, :movimento")));
    for (; !linhas.Eof(); linhas.Next()) {
        vinculaRecebimento(titulo, linhas);
        titulo.ParamByName(QStringLiteral("movimento")).SetAsFloat(movimento);
        titulo.ExecSQL();
    }
    transacao.Commit();
    return movimento;
}

// Writes one receipt for each work row and links it to each of the cheques. Three titles paid with
// two cheques give three receipts and six links. The links do not record how much of a cheque went
// to which title.
void GravaRecebimentoCheque(const WorkRecebimento& work, const std::vector<double>& cheques)
{
    TDatabase& db = BaseDeDados();
    TQuery linhas(db);
    abreWork(linhas, work);
    TOwnTransaction transacao(db);
    TQuery recebimento(db);
    recebimento.SQL.SetText(insercao("RECEBIMENTO_TITULO_CHEQUE", QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE"),
                                     QStringLiteral(":ID_RECEBIMENTO_TITULO_CHEQUE")));
    TQuery link(db);
    link.SQL.SetText(QStringLiteral("INSERT INTO ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE,"
                                    " ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)"
                                    " VALUES (ZELVA_FIN.SQ_LINK_RECEBIMENTO_CHEQUE.NEXTVAL, :recebimento, :cheque)"));
    for (; !linhas.Eof(); linhas.Next()) {
        // Drawn ahead of the INSERT, unlike the keys of the other receipts, because the link rows
        // below need the same value. The receipt is inserted before its links so that the row they
        // point to already exists.
        const double chave = PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_RECEBIMENTO_TITULO_CHEQUE"));
        recebimento.ParamByName(QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE")).SetAsFloat(chave);
        vinculaRecebimento(recebimento, linhas);
        recebimento.ExecSQL();
        for (const double cheque : cheques) {
            link.ParamByName(QStringLiteral("recebimento")).SetAsFloat(chave);
            link.ParamByName(QStringLiteral("cheque")).SetAsFloat(cheque);
            link.ExecSQL();
        }
    }
    transacao.Commit();
}

// Stores a cheque and returns its key. A sequencial of 0 creates a new cheque; any other value
// replaces the cheque under that key.
double GravaCheque(const ChequeRecebimento& c)
{
    TDatabase& db = BaseDeDados();
    const double chave = c.sequencial != 0 ? c.sequencial : PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CHEQUE_PRE"));
    TOwnTransaction transacao(db);
    TQuery exclui(db);
    // Replacing is done by deleting and inserting again, so one statement serves new and edited
    // cheques. Columns the INSERT does not list are not carried over from the old row. For a newly
    // drawn key the DELETE is expected to find nothing. Both steps precede the same Commit.
    exclui.SQL.SetText(QStringLiteral("DELETE FROM ZELVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :cheque"));
    exclui.ParamByName(QStringLiteral("cheque")).SetAsFloat(chave);
    exclui.ExecSQL();
    TQuery q(db);
    // MIN makes each subquery return exactly one value: the lowest key when several rows match,
    // null when none does. An unknown agency therefore stores a null SEQUENCIAL_AGENCIA, and an
    // unknown especie falls back to the cheque kind in the company's parameters. Names such as
    // :empresa and :agencia occur several times but are bound once.
    q.SQL.SetText(QStringLiteral(
        "INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_CLIENTE, CODIGO_EMPENHO, CODIGO_TIPO_BAIXA,\n"
        "  CODIGO_BANCO, CODIGO_AGENCIA, CONTA, NUMERO_CHEQUE, TIPO_PESSOA, VALOR, DATA, VENCIMENTO_ORIGINAL,\n"
        "  DATA_VENCIMENTO, NUMERO_COBRANCA, CODIGO_EMPRESA, SEQUENCIAL_AGENCIA, PORTADOR, CODIGO_REPRESENTANTE,\n"
        "  CODIGO_EMPRESA_LOCAL, SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_BARRA)\n"
        "VALUES (:chave, :cliente, :empenho, :tipo, :banco, :agencia, :conta, :cheque, 'F', :valor, TRUNC(:data),\n"
        "  TRUNC(:original), TRUNC(:vencimento), 0, :empresa,\n"
        "  (SELECT MIN(sequencial_agencia) FROM ZELVA_FIN.AGENCIA WHERE codigo_agencia = :agencia AND codigo_banco = :banco),\n"
        "  :portador, :representante, :empresa, :conta_corrente,\n"
        "  NVL((SELECT MIN(sequencial_especie_titulo) FROM ZELVA_FIN.ESPECIE_TITULO WHERE codigo_especie = :especie),\n"
        "      (SELECT sequencial_especie_cheque FROM ZELVA_FIN.PARAMETROS WHERE codigo_empresa = :empresa)), :barra)"));
    q.ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
    q.ParamByName(QStringLiteral("cliente")).SetValue(c.cliente);
    q.ParamByName(QStringLiteral("empenho")).SetValue(c.empenho);
    q.ParamByName(QStringLiteral("tipo")).SetAsInteger(c.tipoBaixa);
    // The bank is stored as a number, so "001" becomes 1 and text that is not a number becomes 0.
    // The agency, account and cheque numbers are bound as text.
    q.ParamByName(QStringLiteral("banco")).SetAsInteger(c.banco.toInt());
    q.ParamByName(QStringLiteral("agencia")).SetAsString(c.agencia);
    q.ParamByName(QStringLiteral("conta")).SetAsString(c.conta);
    q.ParamByName(QStringLiteral("cheque")).SetAsString(c.cheque);
    q.ParamByName(QStringLiteral("valor")).SetAsCurrency(c.valor);
    q.ParamByName(QStringLiteral("data")).SetAsDateTime(c.data);
    q.ParamByName(QStringLiteral("original")).SetAsDateTime(c.vencimentoOriginal);
    q.ParamByName(QStringLiteral("vencimento")).SetAsDateTime(c.vencimento);
    q.ParamByName(QStringLiteral("empresa")).SetAsInteger(c.empresa);
    q.ParamByName(QStringLiteral("portador")).SetAsString(c.portador);
    q.ParamByName(QStringLiteral("representante")).SetValue(c.representante);
    q.ParamByName(QStringLiteral("conta_corrente")).SetAsFloat(c.contaCorrente);
    q.ParamByName(QStringLiteral("barra")).SetAsString(c.codigoBarra);
    q.ParamByName(QStringLiteral("especie")).SetAsString(c.especie);
    q.ExecSQL();
    transacao.Commit();
    return chave;
}

// Deletes the given cheques in one transaction, with Commit after the last. A key that matches no
// cheque is passed over without an error here.
void ExcluiCheques(const std::vector<double>& cheques)
{
    // With nothing to delete, returns before a transaction is opened.
    if (cheques.empty())
        return;
    TDatabase& db = BaseDeDados();
    TOwnTransaction transacao(db);
    TQuery exclui(db);
    exclui.SQL.SetText(QStringLiteral("DELETE FROM ZELVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :cheque"));
    for (const double cheque : cheques) {
        exclui.ParamByName(QStringLiteral("cheque")).SetAsFloat(cheque);
        exclui.ExecSQL();
    }
    transacao.Commit();
}

}  // namespace zelva
