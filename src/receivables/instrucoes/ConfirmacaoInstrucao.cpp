/*
 * Stores the collection instructions of a list, one INSERT per row, and refreshes the fine and
 * daily interest of titles whose species asks for it. Return mode takes another path: each stored
 * key is linked to the goods return, remembered in m_gravadas and its title put in a shared IN
 * list. FormShow must run first in that mode, since InstrucaoDaEspecie and FormClose work from the
 * parameters it reads. FormClose then compares the stored sum with the return's total and can
 * delete what this screen stored. The species and title caches last for one confirmation.
 */
#include "receivables/instrucoes/ConfirmacaoInstrucao.h"

#include <algorithm>
#include <cmath>

#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Blank.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Dialogs.h"
#include "receivables/TituloReceberEdicao.h"
#include "receivables/instrucoes/InstrucaoTelaRegras.h"

namespace zelva {
namespace {

// Key of the IN list that holds the instructed titles. The SQL text built in b_confirmarClick
// spells the same 5 out, so the two must change together.
constexpr int kInstruidos = 5;

bool doTipo(const DevolucaoEmCurso& d, std::initializer_list<TipoDevolucao> tipos)
{
    return std::find(tipos.begin(), tipos.end(), d.tipo) != tipos.end();
}

// The shortest text of a number, with the decimal comma users read.
QString TextoGeral(double valor) { return QString::number(valor, 'g', 15).replace(u'.', u','); }
// Goes through the currency's own exact text, not through a double as the overload above does.
QString TextoGeral(Currency valor) { return valor.exactText().replace(u'.', u','); }

// A configuration that cannot be read counts as empty text.
QString configuracao(const QString& campo)
{
    // Catching here lets the confirmation go on without the setting; the empty text is what
    // CalculaMoraMulta then receives.
    try {
        return PegaConfiguracao(campo).toString();
    } catch (const Exception&) {
        return {};
    }
}

// A key or code of the list as a number, null when the row has none.
void vinculaNumero(TParam& param, const QVariant& valor)
{
    // A blank QVariant converts to 0, so without the SetNull below a row with no key would be
    // stored with key 0.
    param.SetAsFloat(valor.toDouble());
    if (EmBranco(valor))
        param.SetNull();
}

// Compares whole cents, the unit the closing question shows.
bool centavosDiferem(Currency a, Currency b) { return a.cents() != b.cents(); }

}  // namespace

// Two kinds of empty come out of here: nullopt when no rule applies to the return, and a null
// QVariant inside the optional when a rule applies but the company set no code for it.
// InstrucaoDaEspecie treats them differently.
std::optional<QVariant> InstrucaoPorDevolucao(const DevolucaoEmCurso& d, const ParametrosDevolucao& p, bool eletronica)
{
    std::optional<QVariant> codigo;
    const bool devolucaoOuRefaturamento = doTipo(d, {TipoDevolucao::Devolucao, TipoDevolucao::Refaturamento});
    // Tested before the extent, so a weight-loss return ignores it: a partial Devolucao with
    // quebraPeso and electronic collection gets CLASSIFICACAO_COM_ENVIO, not
    // CODIGO_INSTRUCAO_PARCIAL. For a Refaturamento quebraPeso has no effect.
    if ((d.tipo == TipoDevolucao::Devolucao && d.quebraPeso) || d.tipo == TipoDevolucao::Classificacao)
        codigo = eletronica ? p.CLASSIFICACAO_COM_ENVIO : p.CLASSIFICACAO_SEM_ENVIO;
    else if (devolucaoOuRefaturamento && d.extensao == ExtensaoDevolucao::Parcial)
        codigo = eletronica ? p.CODIGO_INSTRUCAO_PARCIAL : p.INSTRUCAO_PARCIAL_DEPOSITO;
    else if (devolucaoOuRefaturamento && d.extensao == ExtensaoDevolucao::Integral)
        codigo = eletronica ? p.CODIGO_INSTRUCAO_INTEGRAL : p.INSTRUCAO_INTEGRAL_DEPOSITO;
    if (d.tipo == TipoDevolucao::DevolucaoAbatimentoOutraVenda)
        codigo = eletronica ? p.DEVOLUCAO_OUTRA_VENDA_C_ENVIO : p.DEVOLUCAO_OUTRA_VENDA_S_ENVIO;
    return codigo;
}

// The order of the tests matters: composition "O" overrides everything, then ungrouped orders go
// by extent and type, and grouped orders are limited by what the title still has left.
QString ComplementoDevolucao(const DevolucaoEmCurso& d, const TituloDevolucao& t)
{
    if (d.COMPOSICAO == QLatin1String("O"))
        return TextoGeral(Truncar(d.DESCONTO_SOBREPRECO));
    if (!d.pedidoAgrupado) {
        if (d.extensao == ExtensaoDevolucao::Integral
            || doTipo(d, {TipoDevolucao::Bonificacao, TipoDevolucao::Classificacao})) {
            // The amount is capped at the title's open value. With 90.00 of discount and 10.00 of
            // ICMS ST, x is 100.00: a title with 150.00 open gets 100.00, one with 60.00 open gets
            // 60.00.
            const Currency x = d.TOTAL_DESCONTO_2 + d.TOTAL_VALOR_ICMS_ST;
            return t.VALOR_ABERTO >= x ? FormatNumberMask(x, QStringLiteral("0.00")) : TextoGeral(t.VALOR_ABERTO);
        }
        return TextoGeral(d.TOTAL_GERAL);
    }
    // In a grouped order the discount may exceed what is left of this title after its rebate. For
    // a title of 100.00 with 30.00 already rebated and a discount of 80.00, 100 is less than 110,
    // so the complement is 70.00.
    if (t.Valor < t.ABATIMENTO + d.TOTAL_DESCONTO)
        return TextoGeral(t.Valor - t.ABATIMENTO);
    return TextoGeral(d.TOTAL_DESCONTO);
}

// Sets the fixed SQL texts once; the other methods bind parameters by the names written here.
// Q_Titulo_Altera gets its text in titulosAbertos instead, because its key list varies.
ConfirmacaoInstrucao::ConfirmacaoInstrucao()
{
    Q_Sequencia.SQL.SetText(QStringLiteral("SELECT ZELVA_FIN.SQ_INSTRUCAO_TITULO.CURRVAL SEQUENCIAL FROM DUAL"));
    // The key is drawn by NEXTVAL inside the statement, so the insert itself hands nothing back;
    // return mode reads it afterwards through Q_Sequencia.
    Q_Insere_Instrucao.SQL.SetText(QStringLiteral(
        "INSERT INTO ZELVA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO,\n"
        "  SEQUENCIAL_TITULO_RECEBER, DATA_INSTRUCAO, USUARIO, COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE,\n"
        "  DATA_CRIACAO, USUARIO_CRIACAO)\n"
        "VALUES (ZELVA_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA,\n"
        "  :USUARIO, :COMPLEMENTO, :OBSERVACAO, :SEQ_CONTA_CORRENTE, :DATA_CRIACAO, :USUARIO_CRIACAO)"));
    Q_Relaciona_Instrucao.SQL.SetText(QStringLiteral(
        "BEGIN ZELVA_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO(:ID_DEVOLUCAO_PEDIDO, :SEQUENCIAL_INSTRUCAO); END;"));
    Q_Especie_Cobranca.SQL.SetText(
        QStringLiteral("SELECT TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM ZELVA_FIN.ESPECIE_COBRANCA\n"
                       " WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"));
    Q_Atualiza_Titulo.SQL.SetText(QStringLiteral(
        "UPDATE ZELVA_FIN.TITULO_RECEBER SET MULTA = :multa, MORA_DIARIA = :mora_diaria\n"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
    Q_Parametros_Financeiro.SQL.SetText(QStringLiteral(
        "SELECT CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL, INSTRUCAO_PARCIAL_DEPOSITO,\n"
        "  INSTRUCAO_INTEGRAL_DEPOSITO, CLASSIFICACAO_SEM_ENVIO, CLASSIFICACAO_COM_ENVIO,\n"
        "  DEVOLUCAO_OUTRA_VENDA_C_ENVIO, DEVOLUCAO_OUTRA_VENDA_S_ENVIO\n"
        "  FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_Especie_Eletronica.SQL.SetText(QStringLiteral(
        "SELECT COBRANCA_ELETRONICA FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"));
    Q_Descricao_Instrucao.SQL.SetText(QStringLiteral(
        "SELECT DESCRICAO FROM ZELVA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"));
    // The complements are written with a decimal comma and no grouping, the
    // form this model reads whatever the session's own separators.
    Q_VerificaInstrucao.SQL.SetText(QStringLiteral(
        "SELECT SUM(TO_NUMBER(IT.COMPLEMENTO, '999999999990D999999', 'NLS_NUMERIC_CHARACTERS = '',.''')) VALOR\n"
        "  FROM ZELVA_FIN.INSTRUCAO_TITULO IT\n"
        " WHERE IT.CODIGO_INSTRUCAO_COBRANCA = :CODIGO_INSTRUCAO\n"
        "   AND IT.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
        "         FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"));
    Q_Exclui_Instrucao.SQL.SetText(QStringLiteral(
        "DELETE FROM ZELVA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :SEQUENCIAL_INSTRUCAO_RECEBER"));
}

void ConfirmacaoInstrucao::FormShow()
{
    // Runs outside return mode too, so titles left in the list by an earlier use do not linger.
    LimpaClausulaIn(kInstruidos);
    m_gravadas.clear();
    // Reset before the early returns: outside return mode, or for a company with no parameter row,
    // every code stays null.
    m_parametros = {};
    if (!devolucao)
        return;
    Q_Parametros_Financeiro.Close();
    Q_Parametros_Financeiro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(PegaEmpresa());
    Q_Parametros_Financeiro.Open();
    if (Q_Parametros_Financeiro.IsEmpty())
        return;
    auto campo = [this](const char* nome) { return Q_Parametros_Financeiro.FieldByName(QString::fromLatin1(nome)).Value(); };
    // Filled by position, so this order must follow the declaration of ParametrosDevolucao. Note
    // that the classification pair has SEM before COM, while the other-sale pair has C before S.
    m_parametros = {campo("CODIGO_INSTRUCAO_PARCIAL"),      campo("CODIGO_INSTRUCAO_INTEGRAL"),
                    campo("INSTRUCAO_PARCIAL_DEPOSITO"),    campo("INSTRUCAO_INTEGRAL_DEPOSITO"),
                    campo("CLASSIFICACAO_SEM_ENVIO"),       campo("CLASSIFICACAO_COM_ENVIO"),
                    campo("DEVOLUCAO_OUTRA_VENDA_C_ENVIO"), campo("DEVOLUCAO_OUTRA_VENDA_S_ENVIO")};
}

// Looks the parameters up by name once per confirmation instead of once per row. It holds
// references into the queries of the ConfirmacaoInstrucao it was built from, so it must not
// outlive that object.
struct ConfirmacaoInstrucao::Parametros {
    explicit Parametros(ConfirmacaoInstrucao& c)
        : codigo(c.Q_Insere_Instrucao.ParamByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))),
          titulo(c.Q_Insere_Instrucao.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))),
          data(c.Q_Insere_Instrucao.ParamByName(QStringLiteral("DATA"))),
          usuario(c.Q_Insere_Instrucao.ParamByName(QStringLiteral("USUARIO"))),
          complemento(c.Q_Insere_Instrucao.ParamByName(QStringLiteral("COMPLEMENTO"))),
          observacao(c.Q_Insere_Instrucao.ParamByName(QStringLiteral("OBSERVACAO"))),
          conta(c.Q_Insere_Instrucao.ParamByName(QStringLiteral("SEQ_CONTA_CORRENTE"))),
          dataCriacao(c.Q_Insere_Instrucao.ParamByName(QStringLiteral("DATA_CRIACAO"))),
          usuarioCriacao(c.Q_Insere_Instrucao.ParamByName(QStringLiteral("USUARIO_CRIACAO"))),
          mora(c.Q_Atualiza_Titulo.ParamByName(QStringLiteral("mora_diaria"))),
          multa(c.Q_Atualiza_Titulo.ParamByName(QStringLiteral("multa"))),
          tituloAtualizado(c.Q_Atualiza_Titulo.ParamByName(QStringLiteral("sequencial_titulo_receber")))
    {}
    TParam& codigo;
    TParam& titulo;
    TParam& data;
    TParam& usuario;
    TParam& complemento;
    TParam& observacao;
    TParam& conta;
    TParam& dataCriacao;
    TParam& usuarioCriacao;
    TParam& mora;
    TParam& multa;
    TParam& tituloAtualizado;
};

// Binds every parameter on each call, since the same query serves all rows and a skipped one would
// keep the previous row's value. The user written is the one confirming, not the row's USUARIO.
void ConfirmacaoInstrucao::insere(const Parametros& p, const LinhaListaInstrucao& linha, int usuario, TDateTime agora,
                                  const QString& username)
{
    vinculaNumero(p.codigo, linha.CODIGO_INSTRUCAO_COBRANCA);
    vinculaNumero(p.titulo, linha.SEQUENCIAL_TITULO_RECEBER);
    // Drops the time of day: 45000.75 is stored as 45000. The creation date below keeps its time.
    p.data.SetAsDateTime(std::floor(linha.DATA));
    p.usuario.SetAsInteger(usuario);
    p.complemento.SetAsString(linha.COMPLEMENTO);
    p.observacao.SetAsString(linha.OBSERVACAO);
    const QVariant& conta = linha.SEQUENCIAL_CONTA_CORRENTE;
    // An account of 0 means none here, and is stored as null just like a blank one.
    vinculaNumero(p.conta, conta.toDouble() == 0 ? QVariant() : conta);
    p.dataCriacao.SetAsDateTime(agora);
    p.usuarioCriacao.SetAsString(username);
    Q_Insere_Instrucao.ExecSQL();
}

// Reads a species once per confirmation and answers later rows from m_especies.
std::optional<ConfirmacaoInstrucao::EspecieCobranca> ConfirmacaoInstrucao::especie(const QVariant& id)
{
    const double chave = id.toDouble();
    if (const auto lida = m_especies.constFind(chave); lida != m_especies.constEnd())
        return *lida;
    Q_Especie_Cobranca.Close();
    Q_Especie_Cobranca.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(chave);
    Q_Especie_Cobranca.Open();
    std::optional<EspecieCobranca> e;
    if (!Q_Especie_Cobranca.IsEmpty())
        e = EspecieCobranca{Q_Especie_Cobranca.FieldByName(QStringLiteral("TIPO")).AsString(),
                            Q_Especie_Cobranca.FieldByName(QStringLiteral("CODIGO_BANCO")).Value(),
                            Q_Especie_Cobranca.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsDecimal(),
                            Q_Especie_Cobranca.FieldByName(QStringLiteral("MULTA")).AsDecimal()};
    // A species that was not found is cached too, as nullopt, so its other rows do not query
    // again.
    m_especies.insert(chave, e);
    return e;
}

// The first call reads the titles of the whole list; later calls return that result and ignore
// their argument. b_confirmarClick must therefore reset m_titulos before it goes through another
// list.
const QHash<double, ConfirmacaoInstrucao::TituloAberto>& ConfirmacaoInstrucao::titulosAbertos(
    const QList<LinhaListaInstrucao>& linhas)
{
    if (m_titulos)
        return *m_titulos;
    std::vector<QVariant> chaves;
    // Rows without a species never reach atualizaMoraMulta, so their titles are not read.
    for (const LinhaListaInstrucao& linha : linhas)
        if (!EmBranco(linha.ID_ESPECIE_COBRANCA))
            chaves.emplace_back(linha.SEQUENCIAL_TITULO_RECEBER.toDouble());
    QHash<double, TituloAberto> titulos;
    // The filter on DATA_BAIXA leaves settled titles out of the map, which is how the caller
    // recognises them.
    LeComChaves(
        Q_Titulo_Altera,
        QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, ORIGEM, CODIGO_BANCO, VALOR FROM ZELVA_FIN.V_TITULO_RECEBER\n"
                       " WHERE DATA_BAIXA IS NULL AND SEQUENCIAL_TITULO_RECEBER IN ("),
        chaves, [&](TQuery& q) {
            titulos.insert(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value().toDouble(),
                           {q.FieldByName(QStringLiteral("ORIGEM")).AsString(),
                            q.FieldByName(QStringLiteral("CODIGO_BANCO")).Value(),
                            q.FieldByName(QStringLiteral("VALOR")).AsCurrency()});
        });
    m_titulos = std::move(titulos);
    return *m_titulos;
}

// Rewrites the fine and interest of a title only if it is open, has origin "D", and its new
// species is of type "CO" at a different bank. In every other case it returns with the title
// untouched.
void ConfirmacaoInstrucao::atualizaMoraMulta(const Parametros& p, const LinhaListaInstrucao& linha,
                                             const QString& calculoMora, const QString& calculoMulta,
                                             const QList<LinhaListaInstrucao>& linhas)
{
    const std::optional<EspecieCobranca> e = especie(linha.ID_ESPECIE_COBRANCA);
    if (!e)
        return;
    const QHash<double, TituloAberto>& titulos = titulosAbertos(linhas);
    const auto titulo = titulos.constFind(linha.SEQUENCIAL_TITULO_RECEBER.toDouble());
    if (titulo == titulos.cend())
        return;
    const QVariant& bancoTitulo = titulo->banco;
    // Blankness is compared as well as the number, because a blank bank converts to 0 and would
    // otherwise equal a bank coded 0. Two blank banks count as the same, so nothing is updated.
    const bool mesmoBanco =
        EmBranco(bancoTitulo) == EmBranco(e->banco) && bancoTitulo.toDouble() == e->banco.toDouble();
    if (titulo->origem != QLatin1String("D") || e->tipo != QLatin1String("CO") || mesmoBanco)
        return;
    const MoraMulta valores = CalculaMoraMulta(titulo->valor, e->mora, e->multa, calculoMora, calculoMulta);
    // When the calculation yields no value, zero is written, replacing whatever the title had.
    p.mora.SetAsCurrency(valores.moraDiaria.value_or(Currency()));
    p.multa.SetAsCurrency(valores.multa.value_or(Currency()));
    p.tituloAtualizado.SetAsFloat(linha.SEQUENCIAL_TITULO_RECEBER.toDouble());
    Q_Atualiza_Titulo.ExecSQL();
}

// Inserts the rows in list order, each followed by its return link or its fine and interest
// refresh, so a failure at any row leaves through the exception before the keys are recorded or
// the message is shown.
ResultadoConfirmacao ConfirmacaoInstrucao::b_confirmarClick(const QList<LinhaListaInstrucao>& linhas)
{
    TDatabase* database = &BaseDeDados();
    std::optional<TOwnTransaction> transacao;
    // In return mode no transaction is opened here, as the statements belong to the one of the
    // goods return, and committing would split it.
    if (!devolucao)
        transacao.emplace(*database);
    // User and server time are read once, so all rows of a confirmation carry the same creation
    // stamp.
    const int usuario = PegaCodigoUsuario();
    const QString username = PegaUsuario();
    const TDateTime agora = PegaDataServidor();
    const QString calculoMora = devolucao ? QString() : configuracao(QStringLiteral("CALCULO_MORA"));
    const QString calculoMulta = devolucao ? QString() : configuracao(QStringLiteral("CALCULO_MULTA"));
    // A species, and an open title, reads the same for the whole list.
    m_especies.clear();
    // Dropped on each confirmation, since titles may have been settled or changed since the last
    // one.
    m_titulos.reset();
    QList<qint64> gravadas;
    const Parametros parametros(*this);
    for (const LinhaListaInstrucao& linha : linhas) {
        insere(parametros, linha, usuario, agora, username);
        if (devolucao) {
            // CURRVAL is the last key drawn in this database session, so it must be read after
            // this row's insert and before the next. Closing first makes the query run again
            // instead of keeping the previous row's key.
            Q_Sequencia.Close();
            Q_Sequencia.Open();
            const qint64 chave = Q_Sequencia.FieldByName(QStringLiteral("SEQUENCIAL")).AsLargeInt();
            Q_Relaciona_Instrucao.ParamByName(QStringLiteral("ID_DEVOLUCAO_PEDIDO")).SetAsInteger(devolucaoEmCurso.idDevolucaoPedido);
            Q_Relaciona_Instrucao.ParamByName(QStringLiteral("SEQUENCIAL_INSTRUCAO")).SetAsInteger(chave);
            Q_Relaciona_Instrucao.ExecSQL();
            InsereClausulaIn(kInstruidos, linha.SEQUENCIAL_TITULO_RECEBER.toDouble());
            gravadas.append(chave);
        } else if (!EmBranco(linha.ID_ESPECIE_COBRANCA)) {
            atualizaMoraMulta(parametros, linha, calculoMora, calculoMulta, linhas);
        }
    }
    // Committed before the message box, so the transaction does not stay open while the user reads
    // it.
    if (transacao)
        transacao->Commit();
    // Keys join m_gravadas only after the whole list went through. It appends because the user may
    // confirm several times before closing.
    m_gravadas.append(gravadas);
    ResultadoConfirmacao resultado;
    if (devolucao)
        resultado.exclusaoTitulos = QStringLiteral(
            "AND T.SEQUENCIAL_TITULO_RECEBER NOT IN(SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 5)");
    MessageDlg(QStringLiteral("Operação confirmada !"), mtInformation, {mbOK});
    return resultado;
}

// Spaces around the number are accepted, so " 12 " reads as 12, while "12a" or an empty edit
// raises EConvertError.
std::optional<InstrucaoEscolhida> ConfirmacaoInstrucao::InstrucaoDaEspecie(const QString& especie)
{
    bool numero = false;
    const qint64 id = especie.trimmed().toLongLong(&numero);
    if (!numero)
        throw EConvertError(QStringLiteral("'") + especie + QStringLiteral("' não é um valor inteiro válido"));
    Q_Especie_Eletronica.Close();
    Q_Especie_Eletronica.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsInteger(id);
    Q_Especie_Eletronica.Open();
    if (Q_Especie_Eletronica.IsEmpty())
        return std::nullopt;
    const bool eletronica = Q_Especie_Eletronica.FieldByName(QStringLiteral("COBRANCA_ELETRONICA")).AsInteger() == 1;
    const std::optional<QVariant> codigo = InstrucaoPorDevolucao(devolucaoEmCurso, m_parametros, eletronica);
    if (!codigo)
        return std::nullopt;
    InstrucaoEscolhida escolhida{*codigo, QString()};
    // With a null code there is no description to look up; the choice is still returned, with an
    // empty description, which the caller can tell from nullopt.
    if (!EmBranco(*codigo)) {
        Q_Descricao_Instrucao.Close();
        Q_Descricao_Instrucao.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(codigo->toDouble());
        Q_Descricao_Instrucao.Open();
        escolhida.descricao = Q_Descricao_Instrucao.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    }
    return escolhida;
}

// The check covers whole returns and reinvoicings of ungrouped orders, except composition "O";
// anything else closes without a question.
bool ConfirmacaoInstrucao::FormClose()
{
    const DevolucaoEmCurso& d = devolucaoEmCurso;
    if (!devolucao || d.pedidoAgrupado || !doTipo(d, {TipoDevolucao::Devolucao, TipoDevolucao::Refaturamento})
        || d.extensao != ExtensaoDevolucao::Integral || d.COMPOSICAO == QLatin1String("O"))
        return true;
    // The sum comes from the database and covers the titles tied to the order, so it can include
    // instructions stored before this screen was opened.
    Q_VerificaInstrucao.Close();
    Q_VerificaInstrucao.ParamByName(QStringLiteral("CODIGO_INSTRUCAO")).SetValue(m_parametros.CODIGO_INSTRUCAO_INTEGRAL);
    Q_VerificaInstrucao.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(d.sequencialPedido);
    Q_VerificaInstrucao.Open();
    const Currency soma = Q_VerificaInstrucao.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    // One cent is enough to ask: 99.99 against 100.00 brings up the question, equal cents close at
    // once.
    if (!centavosDiferem(soma, d.TOTAL_DESCONTO))
        return true;
    const QString mascara = QStringLiteral("###,###,##0.00");
    const QString pergunta = QStringLiteral("Valor da Instrução (R$ ") + FormatNumberMask(soma, mascara)
                             + QStringLiteral(") não confere com o Valor Total da Devolução (R$ ")
                             + FormatNumberMask(d.TOTAL_DESCONTO, mascara) + QStringLiteral("). Deseja Continuar!");
    // Any answer other than Yes falls through to the deletion.
    if (MessageDlg(pergunta, mtInformation, {mbYes, mbNo}) == mrYes)
        return true;
    for (const qint64 chave : std::as_const(m_gravadas)) {
        Q_Exclui_Instrucao.ParamByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).SetAsInteger(chave);
        Q_Exclui_Instrucao.ExecSQL();
    }
    // Emptied so that a second attempt to close does not delete the same keys again.
    m_gravadas.clear();
    return false;
}

}  // namespace zelva
