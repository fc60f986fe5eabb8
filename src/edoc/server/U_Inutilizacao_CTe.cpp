/*
 * Voids a range of CT-e numbers for one carrier through the document server and lists the voidings
 * already recorded for it. FormShow leaves a single unsaved row open in Q_inutilizacaoCTe; the
 * edits put the range into it and the emitter handlers put ID_ENTIDADE_EMIT into it, which also
 * decides what the grid shows. From the button, control passes through inutiliza, which checks the
 * row, to enviarInutilizacaoCTe, which posts it. The row is saved and a new one started only after
 * validaException has let the server's answer through. The company combo picks the server account,
 * the emitter picks the CNPJ that is sent.
 */
#include "edoc/server/U_Inutilizacao_CTe.h"

#include <memory>

#include <QIntValidator>
#include <QLabel>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kInutilizacaoCTe{
    .name = "TF_Inutilizacao_CTe",
    .caption = "Inutilização CTe",
    .datasets = {
        {.name = "Q_inutilizacaoCTe",
         .sql = "SELECT I.ID_CTE_INUTILIZACAO, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, I.DATA_CRIACAO,\n"
                "       I.USUARIO_CRIACAO, I.MOTIVO, I.CODIGO_EMPRESA, I.NUMERO_PROTOCOLO, I.ID_ENTIDADE_EMIT,\n"
                "       EM.RAZAO_SOCIAL, E.NOME, ZELVA.SO_NUMERO(E.CPF_CNPJ) CNPJ\n"
                "  FROM ZELVA_FIS.CTE_INUTILIZACAO I, ZELVA_FIS.EMPRESA EM, ZELVA_VEN.ENTIDADE E\n"
                " WHERE I.ID_CTE_INUTILIZACAO = :ID_CTE_INUTILIZACAO\n"
                "   AND EM.CODIGO_EMPRESA (+) = I.CODIGO_EMPRESA\n"
                "   AND E.ID_ENTIDADE (+) = I.ID_ENTIDADE_EMIT",
         .params = "ID_CTE_INUTILIZACAO",
         .update = "U_inutilizacaoCTe",
         .insertSql = "INSERT INTO ZELVA_FIS.CTE_INUTILIZACAO (ID_CTE_INUTILIZACAO, SERIE, NUMERO_INICIAL, NUMERO_FINAL,\n"
                      "       DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, ID_ENTIDADE_EMIT)\n"
                      "VALUES (ZELVA_FIS.SQ_CTE_INUTILIZACAO.NEXTVAL, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL,\n"
                      "        SYSDATE, USER, :MOTIVO, :CODIGO_EMPRESA, :NUMERO_PROTOCOLO, :ID_ENTIDADE_EMIT)",
         .cachedUpdates = true},
        {.name = "Q_Inutilizacoes",
         .sql = "SELECT I.*, SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO\n"
                "  FROM ZELVA_FIS.CTE_INUTILIZACAO I\n"
                " WHERE I.ID_ENTIDADE_EMIT = :ID_ENTIDADE_EMIT\n"
                "   AND I.NUMERO_PROTOCOLO IS NOT NULL\n"
                " ORDER BY I.DATA_CRIACAO DESC",
         .params = "ID_ENTIDADE_EMIT"},
        {.name = "Q_Empresa",
         .sql = "SELECT E.CODIGO_EMPRESA EMPRESA,\n"
                "       '(' || LPAD(TO_CHAR(E.CODIGO_EMPRESA), 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
                "  FROM ZELVA_FIS.EMPRESA E, ZELVA.EMPRESAS_PERMITIDAS P\n"
                " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
                " ORDER BY 2"},
        {.name = "Q_BuscaEntidade",
         .sql = "SELECT ZELVA.SO_NUMERO(E.CPF_CNPJ) CNPJ, E.NOME\n"
                "  FROM ZELVA_VEN.ENTIDADE E\n"
                " WHERE E.ID_ENTIDADE = :ID_ENTIDADE",
         .params = "ID_ENTIDADE"},
    },
    .dataSources = {{.name = "DS_inutilizacaoCTe", .dataset = "Q_inutilizacaoCTe"},
                    {.name = "DS_Inutilizacoes", .dataset = "Q_Inutilizacoes"}},
    .controls = {
        {.name = "DBLookupComboBox1", .kind = Kind::DropDownList, .row = 0, .caption = "Empresa", .width = 360},
        {.name = "edtEmitente", .row = 1, .caption = "Emitente", .width = 90, .lookup = "sbEmitente",
         .alignRight = true},
        {.name = "sbEmitente", .kind = Kind::LookupButton, .row = 1, .column = 1},
        {.name = "lblEmitente", .kind = Kind::Label, .row = 1, .column = 2, .width = 300},
        {.name = "SERIE", .row = 2, .dataSource = "DS_inutilizacaoCTe", .field = "SERIE", .caption = "Série",
         .width = 60, .maxLength = 3},
        {.name = "NUMERO_INICIAL", .row = 3, .dataSource = "DS_inutilizacaoCTe", .field = "NUMERO_INICIAL",
         .caption = "Faixa Inicial", .width = 100, .maxLength = 9},
        {.name = "NUMERO_FINAL", .row = 3, .column = 1, .dataSource = "DS_inutilizacaoCTe", .field = "NUMERO_FINAL",
         .caption = "Faixa Final", .width = 100, .maxLength = 9},
        {.name = "MOTIVO", .row = 4, .dataSource = "DS_inutilizacaoCTe", .field = "MOTIVO", .caption = "Motivo",
         .maxLength = 255},
        {.name = "DBGrid1", .kind = Kind::Grid, .row = 5, .dataSource = "DS_Inutilizacoes"},
    },
    .columns = {
        {.grid = "DBGrid1", .field = "SERIE", .caption = "Série", .width = 45},
        {.grid = "DBGrid1", .field = "NUMERO_INICIAL", .caption = "Faixa Inicial", .width = 80},
        {.grid = "DBGrid1", .field = "NUMERO_FINAL", .caption = "Faixa Final", .width = 80},
        {.grid = "DBGrid1", .field = "MOTIVO_FORMATADO", .caption = "Motivo", .width = 280},
        {.grid = "DBGrid1", .field = "DATA_CRIACAO", .caption = "Data", .width = 80, .format = "dd/mm/yyyy"},
        {.grid = "DBGrid1", .field = "NUMERO_PROTOCOLO", .caption = "Protocolo", .width = 135},
        {.grid = "DBGrid1", .field = "USUARIO_CRIACAO", .caption = "Usuário", .width = 90},
    },
    .handlers = {{.control = "sbEmitente", .event = forms::Event::Click, .handler = "sbEmitenteClick"}},
};
// clang-format on

// Emitters are the carriers that issue CT-e.
const char* const kCondicaoEmitente =
    "EXISTS (SELECT 1 FROM ZELVA_VEN.TRANSPORTADORA T\n"
    "         WHERE T.ID_ENTIDADE = E.ID_ENTIDADE AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1)";

// Finds the entity that is both the chosen company and a carrier. Both documents go through the
// same ZELVA.SO_NUMERO before they are compared, so change both sides or neither. The %1 is filled
// by sqlEmitentes with a condition that refers to alias E, so the entity table has to keep that
// alias here and in the two statements below.
const char* const kSqlEmitenteDaEmpresa =
    "SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE\n"
    "  FROM ZELVA_VEN.ENTIDADE E, ZELVA_FIS.EMPRESA EM\n"
    " WHERE EM.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND ZELVA.SO_NUMERO(E.CPF_CNPJ) = ZELVA.SO_NUMERO(EM.CGC)\n"
    "   AND %1";

// Turns the code the user typed into the entity id the row stores. The carrier condition applies
// here too, so the code of an entity that is no carrier counts as not found.
const char* const kSqlEmitentePorCodigo =
    "SELECT E.ID_ENTIDADE, E.NOME\n"
    "  FROM ZELVA_VEN.ENTIDADE E\n"
    " WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE\n"
    "   AND %1";

// The list behind the search button. ID_ENTIDADE has to stay among its columns, because
// sbEmitenteClick stores the picked value as the emitter's entity id, not as its code.
const char* const kSqlPesquisaEmitente =
    "SELECT E.CODIGO_ENTIDADE \"Emitente\", E.NOME \"Razão Social\", E.ID_ENTIDADE\n"
    "  FROM ZELVA_VEN.ENTIDADE E\n"
    " WHERE %1\n"
    " ORDER BY E.NOME";

// The way back from entity id to code, for the edit. It needs no carrier condition: the id comes
// from a search that has already applied it.
const char* const kSqlCodigoEntidade =
    "SELECT CODIGO_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID_ENTIDADE";

// The statement over the emitters.
QString sqlEmitentes(const char* sql) { return QString::fromUtf8(sql).arg(QString::fromUtf8(kCondicaoEmitente)); }

// The company's document-server account, with the emitter's CNPJ as the
// account's: the server voids the carrier's numbers.
const char* const kSqlParametros =
    "SELECT TO_CHAR(SYSDATE, 'YY') ANO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA,\n"
    "       P.EDOC_DELIMITADOR, P.MENSAGEIRO, ZELVA.SO_NUMERO(EN.CPF_CNPJ) CNPJ\n"
    "  FROM ZELVA_NFE.PARAMETROS P, ZELVA_FIS.EMPRESA E, ZELVA_VEN.ENTIDADE EN\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND EN.ID_ENTIDADE = :ID_ENTIDADE_EMIT";

// Told when the company's MENSAGEIRO is anything but "M"; on that path nothing is posted to the
// server.
const QString kMensagemNormaTecnica = QStringLiteral(
    "A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o serviço de "
    "Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001");

// The answer without its first two comma-separated fields (the server's
// exception class and code), as the refusal is told.
QString textoRecusaCTe(const QString& retorno)
{
    // Each step drops the text up to and including the first comma: "EErro,5,Serie invalida"
    // becomes "5,Serie invalida" and then "Serie invalida". Without a comma indexOf gives -1, so
    // mid starts at 0 and the text stays whole; an answer that is not in the expected shape is
    // still shown in full.
    QString resto = retorno.mid(retorno.indexOf(u',') + 1);
    return resto.mid(resto.indexOf(u',') + 1);
}

}  // namespace

// The order matters: the builder has to come first, since the control pointers have no value
// before it, and the toolbar button has to exist before its click is connected. No data is read
// here; that waits for FormShow.
TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(QWidget* parent)
    : TF_DetailGrid5(parent),
      Q_inutilizacaoCTe(QStringLiteral("Data_Base")),
      Q_Inutilizacoes(QStringLiteral("Data_Base")),
      Q_Empresa(QStringLiteral("Data_Base")),
      Q_BuscaEntidade(QStringLiteral("Data_Base"))
{
    // Ties the names in the declaration to the members of this class. A dataset, control or
    // handler added to the declaration and used by the class needs its entry in this list as well.
    forms::FormBuilder(kInutilizacaoCTe)
        .Build(*this, {ZELVA_MEMBER(Q_inutilizacaoCTe), ZELVA_MEMBER(U_inutilizacaoCTe), ZELVA_MEMBER(Q_Inutilizacoes),
                       ZELVA_MEMBER(Q_Empresa), ZELVA_MEMBER(Q_BuscaEntidade), ZELVA_MEMBER(DS_inutilizacaoCTe),
                       ZELVA_MEMBER(DS_Inutilizacoes), ZELVA_MEMBER(DBLookupComboBox1), ZELVA_MEMBER(edtEmitente),
                       ZELVA_MEMBER(sbEmitente), ZELVA_MEMBER(lblEmitente), ZELVA_MEMBER(SERIE),
                       ZELVA_MEMBER(NUMERO_INICIAL), ZELVA_MEMBER(NUMERO_FINAL), ZELVA_MEMBER(MOTIVO),
                       ZELVA_MEMBER(DBGrid1), ZELVA_MEMBER(sbEmitenteClick)});
    setObjectName(QStringLiteral("TF_Inutilizacao_CTe"));
    // A range is written only by an accepted voiding: the form has no row
    // of its own to start or save.
    mostraBotao(B_Novo, false);
    mostraBotao(B_Grava, false);
    // This button is not part of the declaration, so it is created by hand and has no entry in the
    // list above.
    B_Inutilizar = criaBotao(ToolBar1, "B_Inutilizar", QStringLiteral("&Inutilizar"),
                             QStringLiteral("Inutiliza faixa de numeração"), QSize(70, 26), B_Sair);
    ConnectHandler(B_Inutilizar, &QToolButton::clicked, this, [this] { B_InutilizarClick(); });
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex. That is why
    // FormShow, which selects the company in code, calls setarEmitenteDefault itself.
    ConnectHandler(DBLookupComboBox1, &QComboBox::activated, this, [this] { DBLookupComboBox1Change(); });
    edtEmitente->OnExit = [this](QObject*) { edtEmitenteExit(); };
    // Limits the code to nine digits, which fit an int. An empty edit reads as 0, which
    // edtEmitenteExit takes as no emitter. The edit is the validator's parent and deletes it.
    edtEmitente->setValidator(new QIntValidator(0, 999999999, edtEmitente));
    // This has the last word on CODIGO_EMPRESA, after inutiliza has filled it. With company 3
    // chosen and no carrier of its own, inutiliza writes 3 and the post clears it; the server
    // account is still looked up for 3, because the company travels to the send as an argument.
    Q_inutilizacaoCTe.BeforePost = [this](TQuery& q) {
        // A company that is no carrier itself voids for another: the range
        // is the carrier's, not the company's.
        if (m_emitenteDefault == 0)
            q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Clear();
    };
    FirstTabField = SERIE;
    setDesignSize(QSize(900, 460));
}

// Each step needs the one before it: the companies are loaded before one is selected, the
// selection is made before setarEmitenteDefault reads it, and the new row exists before an emitter
// is written into it.
void TF_Inutilizacao_CTe::FormShow()
{
    TF_DetailGrid5::FormShow();
    // A key no row has: the query opens empty and takes the typed range.
    Q_inutilizacaoCTe.Reopen(
        [this] { Q_inutilizacaoCTe.ParamByName(QStringLiteral("ID_CTE_INUTILIZACAO")).SetValue(QVariant()); });
    preencherEmpresas();
    escolherEmpresa(PegaEmpresa());
    novaFaixa();
    if (!Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).IsNull())
        atualizaGrid();
    // Puts the company's own carrier in the edit when the edit is still empty, then loads the grid
    // through edtEmitenteExit. When the company is no carrier, emitter and grid stay as they are.
    setarEmitenteDefault();
    // Comes after the default so that the code given by the opener wins. Setting the text does not
    // run the exit handler, so it is called by hand to resolve the code, fill the row and refresh
    // the grid.
    if (m_emitenteInicial != 0) {
        edtEmitente->setText(QString::number(m_emitenteInicial));
        edtEmitenteExit();
    }
}

// Fills the combo and m_empresas in the same loop, so that position i means the same company in
// both. With companies 1 and 4, position 1 in the combo stands for company 4. Anything that sorts,
// filters or adds items must do it to both lists.
void TF_Inutilizacao_CTe::preencherEmpresas()
{
    Q_Empresa.Reopen();
    m_empresas.clear();
    QStringList nomes;
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next()) {
        m_empresas << Q_Empresa.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
        nomes << Q_Empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    }
    DBLookupComboBox1->SetItems(nomes);
}

int TF_Inutilizacao_CTe::empresaEscolhida() const
{
    const int i = DBLookupComboBox1->currentIndex();
    // Nothing selected is index -1, which fails the range check and gives 0, the value for no
    // company.
    return i >= 0 && i < m_empresas.size() ? m_empresas.at(i) : 0;
}

void TF_Inutilizacao_CTe::escolherEmpresa(int empresa)
{
    // A company that is not in the permitted list gives indexOf -1, and setCurrentIndex(-1) leaves
    // the combo without a selection; empresaEscolhida then returns 0.
    DBLookupComboBox1->setCurrentIndex(static_cast<int>(m_empresas.indexOf(empresa)));
}

// Throws away the open row together with any cached change, then starts an empty one. Without the
// CancelUpdates, a change left in the cache could be written along with the next range. The new
// row has no emitter, so a caller has to see that one is set again.
void TF_Inutilizacao_CTe::novaFaixa()
{
    if (Q_inutilizacaoCTe.Editing())
        Q_inutilizacaoCTe.Cancel();
    Q_inutilizacaoCTe.CancelUpdates();
    Q_inutilizacaoCTe.Insert();
}

void TF_Inutilizacao_CTe::DBLookupComboBox1Change()
{
    // Refreshes the list even if the new company is no carrier; in that case setarEmitenteDefault
    // returns early and would not do it. If it is one, the grid is loaded a second time through
    // edtEmitenteExit.
    atualizaGrid();
    setarEmitenteDefault();
}

void TF_Inutilizacao_CTe::setarEmitenteDefault()
{
    // Reset before the query, so that the early return for a company that is no carrier leaves 0.
    // BeforePost reads that 0 as the sign to clear the company from the row.
    m_emitenteDefault = 0;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(sqlEmitentes(kSqlEmitenteDaEmpresa));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresaEscolhida());
    q.Open();
    if (q.IsEmpty())
        return;
    const double entidade = q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    if (!Q_inutilizacaoCTe.Editing())
        Q_inutilizacaoCTe.Edit();
    Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).SetAsFloat(entidade);
    m_emitenteDefault = entidade;
    // A code already in the edit is kept. If it shows 7401 and the company's own carrier has code
    // 50, m_emitenteDefault becomes the entity of 50, but the edtEmitenteExit below resolves 7401
    // and puts that entity into the row. Only an empty or zero edit takes the company's code.
    if (edtEmitente->text().toLongLong() == 0)
        edtEmitente->setText(q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString());
    edtEmitenteExit();
}

// The one place that turns the code in the edit into the row's emitter, the name label and the
// grid. Code that changes the edit calls it afterwards, so those three stay in step with the text.
void TF_Inutilizacao_CTe::edtEmitenteExit()
{
    const qint64 codigo = edtEmitente->text().toLongLong();
    TQuery q(QStringLiteral("Data_Base"));
    if (codigo != 0) {
        q.SQL.Add(sqlEmitentes(kSqlEmitentePorCodigo));
        q.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsInteger(codigo);
        q.Open();
    }
    // The query is opened only for a code other than 0, and the test on codigo comes first so that
    // IsEmpty is not asked of a query that was never opened.
    const bool achou = codigo != 0 && !q.IsEmpty();
    lblEmitente->setText(achou ? q.FieldByName(QStringLiteral("NOME")).AsString() : QString());
    if (!Q_inutilizacaoCTe.Editing())
        Q_inutilizacaoCTe.Edit();
    TField& emitente = Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT"));
    TField& nome = Q_inutilizacaoCTe.FieldByName(QStringLiteral("NOME"));
    if (achou) {
        emitente.SetAsFloat(q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
        nome.SetAsString(q.FieldByName(QStringLiteral("NOME")).AsString());
    } else {
        // An unknown code clears the emitter instead of leaving the previous one. inutiliza then
        // refuses to send, rather than voiding numbers of a carrier no longer on screen.
        emitente.Clear();
        nome.Clear();
    }
    // Has to come last: atualizaGrid reads the emitter from the row, not from the edit.
    atualizaGrid();
}

void TF_Inutilizacao_CTe::sbEmitenteClick()
{
    edtEmitente->setFocus();
    const QVariant escolhido = PesquisaGlobal5Aberta().Open(sqlEmitentes(kSqlPesquisaEmitente), 3, 2, 3, pgWordSearch);
    // The search hands back an entity id while the edit works with codes, so a second query
    // translates it. After a cancelled search the value is null and this block is skipped, but the
    // call below still resolves whatever code the edit holds.
    if (!escolhido.isNull()) {
        if (!Q_inutilizacaoCTe.Editing())
            Q_inutilizacaoCTe.Edit();
        Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).SetValue(escolhido);
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QString::fromUtf8(kSqlCodigoEntidade));
        q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(escolhido);
        q.Open();
        edtEmitente->setText(q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString());
    }
    edtEmitenteExit();
}

void TF_Inutilizacao_CTe::atualizaGrid()
{
    // With no open row or no emitter the parameter is null. An SQL comparison with null matches
    // nothing, so the grid comes up empty instead of listing every carrier.
    const QVariant emitente = Q_inutilizacaoCTe.Active()
                                  ? Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).Value()
                                  : QVariant();
    Q_Inutilizacoes.Reopen([&] { Q_Inutilizacoes.ParamByName(QStringLiteral("ID_ENTIDADE_EMIT")).SetValue(emitente); });
}

void TF_Inutilizacao_CTe::B_InutilizarClick()
{
    // Comes before the question and before inutiliza, which judges the fields of the row and not
    // the text in the edits.
    ExecutaOnExit();
    if (MessageBox(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), windowTitle(),
                   MB_ICONQUESTION | MB_YESNO)
        == mrYes)
        inutiliza();
}

// Checks the row in a fixed order and stops at the first failure, then sends it. The checks rely
// on recusa not returning: Abort leaves by exception, so the lines after a refusal are not
// reached.
void TF_Inutilizacao_CTe::inutiliza()
{
    const auto campo = [this](const char* nome) -> TField& {
        return Q_inutilizacaoCTe.FieldByName(QString::fromLatin1(nome));
    };
    const auto recusa = [this](const QString& texto, int icone) {
        MessageBox(texto, windowTitle(), icone);
        Abort();
    };
    if (campo("NUMERO_INICIAL").IsNull())
        recusa(QStringLiteral("O Campo faixa inicial deve ser preenchido!"), MB_ICONERROR);
    if (campo("NUMERO_FINAL").IsNull())
        recusa(QStringLiteral("O Campo faixa final deve ser preenchido!"), MB_ICONERROR);
    if (campo("SERIE").IsNull())
        recusa(QStringLiteral("O Campo Série deve ser preenchido!"), MB_ICONERROR);
    if (campo("ID_ENTIDADE_EMIT").IsNull())
        recusa(QStringLiteral("O Emitente deve ser preenchido!"), MB_ICONERROR);
    // Compared as whole numbers, not as text, where "9" would come after "10". Equal ends pass, so
    // 10 to 10 voids a single number.
    if (campo("NUMERO_FINAL").AsLargeInt() < campo("NUMERO_INICIAL").AsLargeInt())
        recusa(QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), MB_ICONWARNING);
    const QString motivo = campo("MOTIVO").AsString();
    if (motivo.size() < 15)
        recusa(QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"), MB_ICONERROR);

    const int empresa = empresaEscolhida();
    if (!Q_inutilizacaoCTe.Editing())
        Q_inutilizacaoCTe.Edit();
    // Written for every range, but BeforePost may clear it again. The send below therefore takes
    // the company from the local variable and not from the row.
    campo("CODIGO_EMPRESA").SetAsInteger(empresa);
    try {
        enviarInutilizacaoCTe(campo("NUMERO_INICIAL").AsString(), campo("NUMERO_FINAL").AsString(), empresa,
                              campo("SERIE").AsString(), motivo);
    } catch (const Exception&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao Inutilizar numeração!\r") + QString::fromUtf8(e.what()));
    }
}

// Reads the account, builds the form fields, posts them and has the answer checked and recorded.
// An Exception raised on the way is told at the end and not passed on, and the row is not reset,
// so the typed range stays on screen for another try.
void TF_Inutilizacao_CTe::enviarInutilizacaoCTe(const QString& inicial, const QString& final_, double empresa,
                                                const QString& serie, const QString& motivo)
{
    try {
        // Taken from the row, where edtEmitenteExit or the search left an entity id; the edit
        // itself holds only the code.
        const QVariant emitente = Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).Value();
        TQuery p(QStringLiteral("Data_Base"));
        p.SQL.Add(QString::fromUtf8(kSqlParametros));
        p.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        p.ParamByName(QStringLiteral("ID_ENTIDADE_EMIT")).SetValue(emitente);
        p.Open();
        const auto parametro = [&p](const char* nome) { return p.FieldByName(QString::fromLatin1(nome)).AsString(); };
        // The statement joins the parameters with the company and the emitter, so a missing row in
        // any of the three ends here, before anything is sent.
        if (p.IsEmpty()) {
            MessageBox(QStringLiteral("Parâmetros não cadastrados para empresa ") + QString::number(empresa)
                           + QStringLiteral("! Por Favor verifique!"),
                       windowTitle(), MB_ICONERROR);
            Abort();
        }
        Q_BuscaEntidade.Reopen([&] { Q_BuscaEntidade.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(emitente); });
        if (parametro("MENSAGEIRO") != u"M") {
            MessageBox(kMensagemNormaTecnica, windowTitle(), MB_ICONINFORMATION);
            Abort();
        }
        // Sets up the account before ServerURL is read from the connection. An empty delimiter is
        // replaced by "|".
        m_conexao.definirConta(
            parametro("CNPJ"), parametro("EDOC_HOST"), parametro("EDOC_PORTA"), parametro("EDOC_GRUPO"),
            parametro("EDOC_USUARIO"), parametro("EDOC_SENHA"),
            parametro("EDOC_DELIMITADOR").isEmpty() ? QStringLiteral("|") : parametro("EDOC_DELIMITADOR"));
        ServerURL = m_conexao.ServerURL();
        const QList<std::pair<QString, QString>> linhas{
            {QStringLiteral("Ano"), parametro("ANO")},
            {QStringLiteral("cnpj"), Q_BuscaEntidade.FieldByName(QStringLiteral("CNPJ")).AsString()},
            {QStringLiteral("Serie"), serie},
            {QStringLiteral("CTIni"), inicial},
            {QStringLiteral("CTFin"), final_},
            {QStringLiteral("Justificativa"), motivo},
        };
        // Each value encoded, the justification above all: what the user
        // typed never starts a field of its own.
        QStringList arquivo;
        QList<std::pair<QString, QString>> campos;
        // Every value goes out twice: as a field of its own and as a "name=value" line in arquivo.
        // The lines hold the plain values because the joined text is encoded as a whole below;
        // encoding them here too would encode them twice.
        for (const auto& [nome, valor] : linhas) {
            arquivo << nome + u'=' + valor;
            campos.append({nome, CodificaURL(valor)});
        }
        campos.append({QStringLiteral("arquivo"), CodificaURL(arquivo.join(QStringLiteral("\r\n")))});
        const QString resposta = m_conexao.postForm(ServerURL + QStringLiteral("/ManagerAPIWeb/cte/inutiliza"), campos);
        // Must stay before validaRetornoInutilizacao, which takes any text as an acceptance and
        // saves the row.
        validaException(resposta);
        validaRetornoInutilizacao(resposta);
    } catch (const Exception& e) {
        MessageBox(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + QString::fromUtf8(e.what()),
                   windowTitle(), MB_ICONERROR);
    }
}

// An answer passes only if it has no "EXCEPTION", no "REJEICAO" in any letter case, and does have
// "|102|". The bars are part of the test: "777|102|Aceito" passes, while a 102 inside a longer
// number does not. Everything else, an empty answer included, is thrown as a refusal.
void TF_Inutilizacao_CTe::validaException(const QString& retorno) const
{
    const QString maiusculo = retorno.toUpper();
    if (retorno.contains(u"EXCEPTION") || maiusculo.contains(u"REJEICAO") || !maiusculo.contains(u"|102|"))
        throw Exception(textoRecusaCTe(retorno));
}

// Expects an answer that validaException has accepted. "777|102|Aceito" becomes "777 102 Aceito"
// after the replacement: the protocol is 777, the code is skipped and the message is "Aceito".
void TF_Inutilizacao_CTe::validaRetornoInutilizacao(const QString& retorno)
{
    QString texto = retorno.trimmed();
    texto.replace(u'|', u' ').replace(u';', u' ');
    const qsizetype branco = texto.indexOf(u' ');
    // An answer of one word has no blank, and the whole of it is taken as the protocol, with an
    // empty message.
    setarProtocolo(branco < 0 ? texto : texto.left(branco));
    // The word after the protocol is the authority's code (102).
    const QString resto = branco < 0 ? QString() : texto.mid(branco + 1).trimmed();
    const qsizetype outro = resto.indexOf(u' ');
    setarRetorno(outro < 0 ? QString() : resto.mid(outro + 1).trimmed());

    if (!Q_inutilizacaoCTe.Editing())
        Q_inutilizacaoCTe.Edit();
    // The protocol is also what makes the range visible: Q_Inutilizacoes leaves out rows without
    // one.
    Q_inutilizacaoCTe.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).SetAsString(m_protocolo);
    gravarFaixa();
    MessageBox(m_retorno, windowTitle(), MB_ICONINFORMATION);
    // The next range starts empty, for the emitter the edit still shows.
    novaFaixa();
    // Resolves the code again because the new row has no emitter; without it the next range would
    // be refused. It also reloads the grid, which brings in the range just saved.
    edtEmitenteExit();
}

void TF_Inutilizacao_CTe::gravarFaixa()
{
    // The insert runs in its own short transaction, committed before the
    // user is told.
    Q_inutilizacaoCTe.ApplyUpdates();
    // Empties the cache of the changes just applied, so that the same insert is not pending when
    // the next range is saved.
    Q_inutilizacaoCTe.CommitUpdates();
}

}  // namespace zelva::edoc

// As the manager opens it; with a carrier's code, that carrier chosen (the
// demo's Transportes Rota Certa, 7401, lists its earlier voidings).
ZELVA_SCREEN(TF_Inutilizacao_CTe,
             {.caption = "Inutilização CTe",
              .openedBy = "o botão \"Inutiliza\" da página de CT-e do gerenciador de documentos (TF_eDoc)",
              .record = "o código do emitente (CODIGO_ENTIDADE; 7401 a transportadora da demonstração)"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 auto tela = std::make_unique<zelva::edoc::TF_Inutilizacao_CTe>();
                 // Only stores the code; FormShow applies it once the companies and the new row
                 // are there. Text that is empty or not a number converts to 0, which means no
                 // preset emitter.
                 tela->abrirComEmitente(registro.toLongLong());
                 return tela;
             })
