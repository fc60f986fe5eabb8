/*
 * Asks which customers an agent is to serve and passes the answer to AdicionaClientes as an
 * EscolhaClientes in which at most one code is not 0. The radio buttons choose the option, and
 * AtivaCampos resets the codes and unlocks the chosen one's field. A code typed or picked goes
 * through its exit handler, which shows its name or refuses it with a message and Abort. B_OKClick
 * then makes sure the chosen option has its code before it links the customers and closes. The
 * agent's code is read from the global F_Entidade2_Representante at each use, not stored here.
 */
#include "entities/roles/U_Entidade2_Representante_Adiciona_Cliente.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/roles/ClientesRepresentante.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "frame/ScreenControls.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kAdicionaCliente{
    .name = "F_Entidade2_Representante_Adiciona_Cliente",
    .caption = "Adiciona Cliente",
    .controls =
        {{.name = "pnlOpcoes", .kind = Kind::Panel, .row = 0, .flat = true, .grid = true},
         {.name = "rbRegiao", .kind = Kind::RadioButton, .parent = "pnlOpcoes", .row = 0, .column = 0, .caption = "Região de Venda"},
         {.name = "edtRegiao", .parent = "pnlOpcoes", .row = 0, .column = 1, .width = 90, .lookup = "sbRegiao"},
         {.name = "sbRegiao", .kind = Kind::LookupButton, .parent = "pnlOpcoes", .row = 0, .column = 1},
         {.name = "lblRegiao", .kind = Kind::Label, .parent = "pnlOpcoes", .row = 0, .column = 1, .caption = "-"},
         {.name = "rbSetor", .kind = Kind::RadioButton, .parent = "pnlOpcoes", .row = 1, .column = 0, .caption = "Setor de Entrega"},
         {.name = "edtSetor", .parent = "pnlOpcoes", .row = 1, .column = 1, .width = 90, .lookup = "sbSetor"},
         {.name = "sbSetor", .kind = Kind::LookupButton, .parent = "pnlOpcoes", .row = 1, .column = 1},
         {.name = "lblSetor", .kind = Kind::Label, .parent = "pnlOpcoes", .row = 1, .column = 1, .caption = "-"},
         {.name = "rbAgente", .kind = Kind::RadioButton, .parent = "pnlOpcoes", .row = 2, .column = 0, .caption = "Agente"},
         {.name = "edtAgente", .parent = "pnlOpcoes", .row = 2, .column = 1, .width = 90, .lookup = "sbAgente"},
         {.name = "sbAgente", .kind = Kind::LookupButton, .parent = "pnlOpcoes", .row = 2, .column = 1},
         {.name = "lblAgente", .kind = Kind::Label, .parent = "pnlOpcoes", .row = 2, .column = 1, .caption = "-"},
         {.name = "rbTodos", .kind = Kind::RadioButton, .parent = "pnlOpcoes", .row = 3, .column = 0, .caption = "Todos"},
         {.name = "rbCliente", .kind = Kind::RadioButton, .parent = "pnlOpcoes", .row = 4, .column = 0, .caption = "Cliente"},
         {.name = "edtCliente", .parent = "pnlOpcoes", .row = 4, .column = 1, .width = 90, .lookup = "sbCliente"},
         {.name = "sbCliente", .kind = Kind::LookupButton, .parent = "pnlOpcoes", .row = 4, .column = 1},
         {.name = "lblCliente", .kind = Kind::Label, .parent = "pnlOpcoes", .row = 4, .column = 1, .caption = "-"}},
    .handlers = {{.control = "rbRegiao", .event = Event::Click, .handler = "AtivaCampos"},
                 {.control = "rbSetor", .event = Event::Click, .handler = "AtivaCampos"},
                 {.control = "rbAgente", .event = Event::Click, .handler = "AtivaCampos"},
                 {.control = "rbTodos", .event = Event::Click, .handler = "AtivaCampos"},
                 {.control = "rbCliente", .event = Event::Click, .handler = "AtivaCampos"},
                 {.control = "edtRegiao", .event = Event::Exit, .handler = "edtRegiaoExit"},
                 {.control = "edtSetor", .event = Event::Exit, .handler = "edtSetorExit"},
                 {.control = "edtAgente", .event = Event::Exit, .handler = "edtAgenteExit"},
                 {.control = "edtCliente", .event = Event::Exit, .handler = "edtClienteExit"}},
};
// clang-format on

}  // namespace

TF_Entidade2_Representante_Adiciona_Cliente::TF_Entidade2_Representante_Adiciona_Cliente(QWidget* parent) : TDetail_Form(parent)
{
    // The search buttons have no entry among the declaration's handlers; their clicks are
    // connected in the loop further down, since they differ only in field, query and exit handler.
    forms::FormBuilder(kAdicionaCliente)
        .Build(*this, {ZELVA_MEMBER(pnlOpcoes),     ZELVA_MEMBER(rbRegiao),      ZELVA_MEMBER(edtRegiao),
                       ZELVA_MEMBER(sbRegiao),      ZELVA_MEMBER(lblRegiao),     ZELVA_MEMBER(rbSetor),
                       ZELVA_MEMBER(edtSetor),      ZELVA_MEMBER(sbSetor),       ZELVA_MEMBER(lblSetor),
                       ZELVA_MEMBER(rbAgente),      ZELVA_MEMBER(edtAgente),     ZELVA_MEMBER(sbAgente),
                       ZELVA_MEMBER(lblAgente),     ZELVA_MEMBER(rbTodos),       ZELVA_MEMBER(rbCliente),
                       ZELVA_MEMBER(edtCliente),    ZELVA_MEMBER(sbCliente),     ZELVA_MEMBER(lblCliente),
                       ZELVA_MEMBER(AtivaCampos),   ZELVA_MEMBER(edtRegiaoExit), ZELVA_MEMBER(edtSetorExit),
                       ZELVA_MEMBER(edtAgenteExit), ZELVA_MEMBER(edtClienteExit)});
    rbTodos->setChecked(true);
    // Nine digits fit an int and are exact in a double, the type the codes are read into. The edit
    // is the validator's parent and frees it.
    for (QLineEdit* edit : {edtRegiao, edtSetor, edtAgente, edtCliente})
        edit->setValidator(new QIntValidator(0, 999999999, edit));
    setDesignSize(QSize(460, 230));
    ConnectHandler(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    // One entry for each search: the field to fill, its button, the exit handler to run
    // afterwards, the query, and the flag given to PesquisaCodigo, true where the second column is
    // a company name. Each query has to offer the same codes its exit handler accepts, so a change
    // to one filter belongs in both. A null query marks the customer search, whose condition comes
    // from CondicaoClienteElegivel.
    const std::tuple<QLineEdit*, QToolButton*, void (TF_Entidade2_Representante_Adiciona_Cliente::*)(), const char*,
                     bool>
        buscas[] = {
            {edtRegiao, sbRegiao, &TF_Entidade2_Representante_Adiciona_Cliente::edtRegiaoExit,
             "SELECT RV.SEQUENCIAL_REGIAO_VENDA \"Código\", RV.NOME \"Descrição\" FROM ZELVA_FIN.REGIAO_REPRESENTANTE "
             "RR,"
             " ZELVA_FIN.REGIAO_VENDA RV WHERE RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
             " AND RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
             false},
            {edtSetor, sbSetor, &TF_Entidade2_Representante_Adiciona_Cliente::edtSetorExit,
             "SELECT DISTINCT S.SEQUENCIAL_SETOR_VENDA \"Código\", S.NOME \"Descrição\" FROM "
             "ZELVA_FIN.REGIAO_REPRESENTANTE RR,"
             " ZELVA_FIN.REGIAO_VENDA RV, ZELVA_FIN.SETOR_VENDA S WHERE RV.SEQUENCIAL_REGIAO_VENDA = "
             "RR.SEQUENCIAL_REGIAO_VENDA"
             " AND S.SEQUENCIAL_SETOR_VENDA = RV.SEQUENCIAL_SETOR_VENDA AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0"
             " AND RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
             false},
            {edtAgente, sbAgente, &TF_Entidade2_Representante_Adiciona_Cliente::edtAgenteExit,
             "SELECT DISTINCT R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Razão Social\" FROM "
             "ZELVA_FIN.REPRESENTANTE R,"
             " ZELVA_FIN.REGIAO_REPRESENTANTE O, ZELVA_FIN.REGIAO_REPRESENTANTE M WHERE O.CODIGO_REPRESENTANTE = "
             "R.CODIGO_REPRESENTANTE"
             " AND M.SEQUENCIAL_REGIAO_VENDA = O.SEQUENCIAL_REGIAO_VENDA AND M.CODIGO_REPRESENTANTE = "
             ":CODIGO_REPRESENTANTE"
             " AND R.CODIGO_REPRESENTANTE <> :CODIGO_REPRESENTANTE",
             true},
            {edtCliente, sbCliente, &TF_Entidade2_Representante_Adiciona_Cliente::edtClienteExit, nullptr, true}};
    // The lambda copies the pointers, the handler and the flag, because the array is local and
    // gone once the constructor ends. The query texts are string literals and stay valid for the
    // whole run.
    for (const auto& [edit, botao, saida, sql, palavra] : buscas) {
        ConnectHandler(botao, &QToolButton::clicked, this, [this, edit, saida, sql, palavra] {
            const QString texto =
                sql ? QString::fromUtf8(sql)
                    : QStringLiteral(
                          "SELECT C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC "
                          "\"CNPJ/CPF\" FROM ZELVA_FIN.CLIENTE C WHERE ")
                          + CondicaoClienteElegivel();
            // The agent is read at the click, not when the dialog is built, so the search follows
            // the agent form as it stands then.
            std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("CODIGO_REPRESENTANTE"), codigoAgente()}};
            if (!sql) {
                // The customer condition takes parameters for the other options too. They are
                // bound to 0, the same value B_OKClick gives an option that was not chosen.
                for (const char* nenhum : {"REGIAO_VENDA", "SETOR_VENDA", "CODIGO_REPRESENTANTE1", "CODIGO_CLIENTE"})
                    valores.emplace_back(QString::fromLatin1(nenhum), 0);
            }
            const QVariant escolhido = PesquisaCodigo(texto, 1, valores, palavra);
            // No choice made: the code and the name already on the form stay as they were.
            if (!escolhido.isValid() || escolhido.isNull())
                return;
            // Setting the text does not count as leaving the field, so the exit handler is called
            // by hand; it checks the picked code as it would a typed one and fills in the name.
            edit->setText(escolhido.toString());
            (this->*saida)();
        });
    }
}

// Gives 0 when no agent form exists, as when the screen registry builds this dialog by itself; the
// queries are then bound to 0 instead of reading through a null pointer.
double TF_Entidade2_Representante_Adiciona_Cliente::codigoAgente() const
{
    return F_Entidade2_Representante ? F_Entidade2_Representante->CodigoRepresentante() : 0;
}

// Shared check of the region, sector and agent codes. The query must return a single value, the
// name, and use the parameters CODIGO and CODIGO_REPRESENTANTE; a null result means the code is
// not among those this agent may use. With region 12 typed and no such region linked to the agent,
// the result is null, the label goes back to "-" and the message appears.
void TF_Entidade2_Representante_Adiciona_Cliente::verificaCodigo(QLineEdit* edit, QLabel* rotulo, const QString& sql,
                                                                 const QString& mensagem)
{
    // An empty field also converts to 0, so leaving it blank raises no message and runs no query.
    const double codigo = edit->text().toDouble();
    if (codigo == 0)
        return;
    const QVariant nome = PegaValorConsulta(
        sql, {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("CODIGO_REPRESENTANTE"), codigoAgente()}});
    if (nome.isNull()) {
        // The label is reset before the message opens, so the name of an earlier code is not left
        // standing beside a refused one.
        rotulo->setText(QStringLiteral("-"));
        MessageDlg(mensagem, mtInformation, {mbOK});
        edit->setFocus();
        // Abort has to end the method here: the line below would otherwise overwrite the "-" with
        // an empty name.
        Abort();
    }
    rotulo->setText(nome.toString());
}

// A region is valid when REGIAO_REPRESENTANTE links it to this agent; existing in REGIAO_VENDA
// alone is not enough.
void TF_Entidade2_Representante_Adiciona_Cliente::edtRegiaoExit()
{
    verificaCodigo(
        edtRegiao, lblRegiao,
        QStringLiteral("SELECT RV.NOME FROM ZELVA_FIN.REGIAO_REPRESENTANTE RR, ZELVA_FIN.REGIAO_VENDA RV"
                       " WHERE RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
                       " AND RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND RV.SEQUENCIAL_REGIAO_VENDA = :CODIGO"),
        QStringLiteral("Região de Venda Inválida!"));
}

// A sector is reached through the agent's regions, so the join can find it more than once: with
// regions 10 and 11 both in sector 3, code 3 matches two rows. MAX folds them into one name and
// gives null when nothing matches, which verificaCodigo takes as a refusal. The search uses
// DISTINCT for the same repetition.
void TF_Entidade2_Representante_Adiciona_Cliente::edtSetorExit()
{
    verificaCodigo(
        edtSetor, lblSetor,
        QStringLiteral(
            "SELECT MAX(S.NOME) FROM ZELVA_FIN.REGIAO_REPRESENTANTE RR, ZELVA_FIN.REGIAO_VENDA RV,"
            " ZELVA_FIN.SETOR_VENDA S WHERE RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
            " AND S.SEQUENCIAL_SETOR_VENDA = RV.SEQUENCIAL_SETOR_VENDA AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0"
            " AND RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND S.SEQUENCIAL_SETOR_VENDA = :CODIGO"),
        QStringLiteral("Setor de Entrega Inválido!"));
}

// Accepts another agent who shares at least one sales region with this one: O holds the other
// agent's regions, M this agent's, and the two meet on the region. If agent 7101 has regions 10
// and 11 and agent 7102 has 11 and 12, they meet on 11 and 7102 is accepted. The <> test keeps the
// agent from choosing itself, and MAX reduces several shared regions to one name.
void TF_Entidade2_Representante_Adiciona_Cliente::edtAgenteExit()
{
    verificaCodigo(
        edtAgente, lblAgente,
        QStringLiteral(
            "SELECT MAX(R.RAZAO_SOCIAL) FROM ZELVA_FIN.REPRESENTANTE R, ZELVA_FIN.REGIAO_REPRESENTANTE O,"
            " ZELVA_FIN.REGIAO_REPRESENTANTE M WHERE O.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
            " AND M.SEQUENCIAL_REGIAO_VENDA = O.SEQUENCIAL_REGIAO_VENDA"
            " AND M.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND R.CODIGO_REPRESENTANTE <> :CODIGO_REPRESENTANTE"
            " AND R.CODIGO_REPRESENTANTE = :CODIGO"),
        QStringLiteral("Representante Inválido!"));
}

// A customer typed by hand is held to what the search offers: one already
// linked to the agent, or blocked, is refused as one of another region is.
void TF_Entidade2_Representante_Adiciona_Cliente::edtClienteExit()
{
    const double codigo = edtCliente->text().toDouble();
    // The rule for customers lives in ClienteElegivel, not in a query passed to verificaCodigo, so
    // the refusal steps are written out here: label, message, focus, Abort.
    if (codigo != 0 && !ClienteElegivel(codigoAgente(), codigo)) {
        lblCliente->setText(QStringLiteral("-"));
        MessageDlg(QStringLiteral("Cliente Inválido!"), mtInformation, {mbOK});
        edtCliente->setFocus();
        Abort();
    }
    // Eligibility is settled by now, so the name is read by the customer's code alone, with no
    // condition on the agent.
    if (codigo != 0)
        lblCliente->setText(
            PegaValorConsulta(
                QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO"),
                {{QStringLiteral("CODIGO"), codigo}})
                .toString());
}

// The check comes before anything is written. A missing code ends in Abort, so no customer is
// linked, no modal result is set and the user can fill in the field.
void TF_Entidade2_Representante_Adiciona_Cliente::B_OKClick()
{
    const std::tuple<QRadioButton*, QLineEdit*, const char*> obrigatorios[] = {
        {rbCliente, edtCliente, "Cliente não Informado!"},
        {rbRegiao, edtRegiao, "Região de Venda não Informada!"},
        {rbSetor, edtSetor, "Setor de Entrega não Informado!"},
        {rbAgente, edtAgente, "Agente não Informado!"}};
    for (const auto& [radio, edit, mensagem] : obrigatorios) {
        // Only the option that is checked must have a code; the other fields are expected to hold
        // 0.
        if (radio->isChecked() && edit->text().toDouble() == 0) {
            MessageDlg(QString::fromUtf8(mensagem), mtInformation, {mbOK});
            Abort();
        }
    }
    EscolhaClientes escolha;
    escolha.regiao = rbRegiao->isChecked() ? edtRegiao->text().toDouble() : 0;
    escolha.setor = rbSetor->isChecked() ? edtSetor->text().toDouble() : 0;
    escolha.outroAgente = rbAgente->isChecked() ? edtAgente->text().toDouble() : 0;
    escolha.cliente = rbCliente->isChecked() ? edtCliente->text().toDouble() : 0;
    (void)AdicionaClientes(codigoAgente(), escolha);
    // Set last, so an exception from AdicionaClientes leaves the modal result untouched.
    SetModalResult(mrOk);
}

// The radio buttons keep their state between shows but the codes do not: each show starts with
// them at 0 and the locks matching the checked option.
void TF_Entidade2_Representante_Adiciona_Cliente::FormShow() { AtivaCampos(); }

// Runs on show and as the click handler of the radio buttons. No code survives a change of option:
// a region typed as 12 is back to 0 once the sector is chosen, so B_OKClick cannot pick up a
// leftover.
void TF_Entidade2_Representante_Adiciona_Cliente::AtivaCampos()
{
    const std::tuple<QRadioButton*, QLineEdit*, QToolButton*, QLabel*> opcoes[] = {
        {rbRegiao, edtRegiao, sbRegiao, lblRegiao},
        {rbSetor, edtSetor, sbSetor, lblSetor},
        {rbAgente, edtAgente, sbAgente, lblAgente},
        {rbCliente, edtCliente, sbCliente, lblCliente}};
    for (const auto& [r, e, b, l] : opcoes) {
        // "0" is the value the exit handlers and B_OKClick read as no code. Setting it does not
        // run an exit handler, so the label is reset here too.
        e->setText(QStringLiteral("0"));
        l->setText(QStringLiteral("-"));
        const bool escolhida = r->isChecked();
        LiberaControle(e, escolhida);
        b->setEnabled(escolhida);
    }
}

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Representante_Adiciona_Cliente,
             {.caption = "Adiciona Cliente", .openedBy = "o botão \"&Clientes\" do agente"},
             [] { return std::make_unique<zelva::TF_Entidade2_Representante_Adiciona_Cliente>(); })
