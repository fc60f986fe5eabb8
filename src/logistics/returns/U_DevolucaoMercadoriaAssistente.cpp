/*
 * Runs the goods-return wizard's window: a notebook of twelve pages whose state is kept by
 * NavegacaoDevolucao. A bottom button becomes an Entrada given to aplica, which updates that
 * state, draws it through mostraEstado and carries out the Acao returned. The step buttons call a
 * method of Passos, and most of them then report its end as an event. FormShow creates the
 * navigation object, so it has to run before any button is used. The return itself belongs to the
 * caller's context, where the outcome is written.
 */
#include "logistics/returns/U_DevolucaoMercadoriaAssistente.h"

#include <algorithm>

#include <QBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "host/interface/U_DevolucaoMercadoria.h"
#include "logistics/returns/PassosDevolucao.h"
#include "logistics/returns/U_MotivoDevolucao.h"
#include "platform/core/Errors.h"
#include "platform/forms/DeclarationParts.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/U_DevolucaoMercadoriaAssistente.h"

namespace zelva::logistics {

// Names the wizard built last and owns nothing. The receivables side has a pointer of the same
// name in namespace zelva, which the constructor sets as well.
TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

using forms::Event;
using forms::Kind;

// The bottom row of each page: back, forward and cancel (nullptr where the
// page has none).
struct BotoesDaPagina {
    // Pointers to members, not to buttons, so that one constant table serves every instance
    // through this->*.
    QPushButton* TF_DevolucaoMercadoriaAssistente::*voltar;
    QPushButton* TF_DevolucaoMercadoriaAssistente::*avancar;
    QPushButton* TF_DevolucaoMercadoriaAssistente::*cancelar;
};
using A = TF_DevolucaoMercadoriaAssistente;
// The index is the page number, so the rows must keep the order of the navigation's pages and of
// the notebook's. Page 6 has no back button: code that uses voltar has to test it for nullptr,
// while the other two are set in every row.
constexpr BotoesDaPagina kBotoes[12] = {
    {&A::SpeedButton1, &A::SpeedButton2, &A::SpeedButton25},
    {&A::SpeedButton5, &A::SpeedButton3, &A::SpeedButton26},
    {&A::SpeedButton9, &A::SpeedButton7, &A::SpeedButton27},
    {&A::SpeedButton12, &A::SpeedButton10, &A::SpeedButton28},
    {&A::SpeedButton16, &A::SpeedButton15, &A::SpeedButton29},
    {&A::SpeedButton11, &A::SpeedButton8, &A::SpeedButton30},
    {nullptr, &A::SpeedButton14, &A::SpeedButton13},
    {&A::SpeedButton19, &A::SpeedButton18, &A::SpeedButton31},
    {&A::SpeedButton24, &A::SpeedButton23, &A::SpeedButton32},
    {&A::SpeedButton35, &A::SpeedButton34, &A::SpeedButton36},
    {&A::SpeedButton40, &A::SpeedButton39, &A::SpeedButton41},
    {&A::SpeedButton43, &A::SpeedButton42, &A::SpeedButton44},
};

// A page of the notebook, a line of its text and its bottom row.
forms::ControlDeclaration pagina(const char* nome)
{
    // The name doubles as the tab's caption, which the user does not see because the constructor
    // hides the tab bar.
    return {.name = nome, .kind = Kind::Page, .parent = "Notebook1", .caption = nome};
}
forms::ControlDeclaration texto(const char* pagina, int linha, const char* texto)
{
    // These labels get no name, as no code refers to them after they are built.
    return {.kind = Kind::Label, .parent = pagina, .row = linha, .caption = texto};
}
// The names are passed as cancel, back, forward, which is their order from left to right; kBotoes
// lists the same buttons as back, forward, cancel. Row 9 keeps them below the texts and step
// buttons, which use rows 0 to 5.
std::vector<forms::ControlDeclaration> rodape(const char* pagina, const char* cancelar, const char* voltar,
                                              const char* avancar, const char* avancarTexto)
{
    return {{.name = cancelar,
             .kind = Kind::Button,
             .parent = pagina,
             .row = 9,
             .column = 0,
             // Its letter moved off the "C" of "&Concluir" beside it.
             .caption = "Ca&ncelar",
             .width = 90,
             .pushRight = true},
            {.name = voltar,
             .kind = Kind::Button,
             .parent = pagina,
             .row = 9,
             .column = 1,
             .caption = "< &Voltar",
             .width = 90},
            {.name = avancar,
             .kind = Kind::Button,
             .parent = pagina,
             .row = 9,
             .column = 2,
             .caption = avancarTexto,
             .width = 90}};
}

// clang-format off
const forms::FormDeclaration kAssistente{
    .name = "F_DevolucaoMercadoriaAssistente",
    .caption = "Assistente - Devolução Mercadoria",
    .datasets = {{.name = "Q_Verifica_Categoria",
                  .sql = "SELECT /*PRG #5123*/ C.OPERACAO FROM ZELVA_VEN.PEDIDO P, ZELVA_VEN.CATEGORIA_PEDIDO C\n"
                         " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                         "   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                  .params = "SEQUENCIAL_PEDIDO"}},
    .controls = forms::Parts<forms::ControlDeclaration>({
        {{.name = "Notebook1", .kind = Kind::PageControl, .row = 0}},
        {pagina("Pagina0")},
        {pagina("Pagina1")},
        {pagina("Pagina2")},
        {pagina("Pagina3")},
        {pagina("Pagina4")},
        {pagina("Pagina5")},
        {pagina("Pagina6")},
        {pagina("Pagina7")},
        {pagina("Pagina8")},
        {pagina("Pagina9")},
        {pagina("Pagina10")},
        {pagina("Pagina11")},
        {texto("Pagina0", 0, "Clique no Botão Atualiza Pedido Devolvido para atualizar")},
        {texto("Pagina0", 1, "os Valores de Desconto e quantidade devolvida no ")},
        {texto("Pagina0", 2, "Pedido que está sendo devolvido.")},
        {texto("Pagina0", 3, "Clique em Avançar  para continuar, e Cancelar para encerrar.")},
        // Its letter moved off the "A" of "&Avançar >" beside it.
        {{.name = "B_GerarPedido", .kind = Kind::Button, .parent = "Pagina0", .row = 4, .caption = "A&tualiza Pedido Devolvido"}},
        rodape("Pagina0", "SpeedButton25", "SpeedButton1", "SpeedButton2", "&Avançar >"),
        {texto("Pagina1", 0, "Clique no Botão Instrução para realizar o a Concessão de ")},
        {texto("Pagina1", 1, "Abatimento.")},
        {{.name = "B_Instrucao", .kind = Kind::Button, .parent = "Pagina1", .row = 4, .caption = "&Instrução"}},
        rodape("Pagina1", "SpeedButton26", "SpeedButton5", "SpeedButton3", "&Concluir"),
        {texto("Pagina2", 0, "Clique no Botão Instrução para realizar o a Devolução ")},
        {texto("Pagina2", 1, "Integral.")},
        {{.name = "SpeedButton6", .kind = Kind::Button, .parent = "Pagina2", .row = 4, .caption = "&Instrução"}},
        rodape("Pagina2", "SpeedButton27", "SpeedButton9", "SpeedButton7", "&Avançar >"),
        {texto("Pagina3", 0, "Clique no Botão Baixa Título para efetuar a Baixa do(s) ")},
        {texto("Pagina3", 1, "Título(s).")},
        {{.name = "B_BaixaTitulo", .kind = Kind::Button, .parent = "Pagina3", .row = 4, .caption = "&Baixa Título"}},
        rodape("Pagina3", "SpeedButton28", "SpeedButton12", "SpeedButton10", "&Concluir"),
        {texto("Pagina4", 0, "Clique no Botão Gerar Pedido para Gerar um Novo Pedido")},
        {texto("Pagina4", 1, "para os produtos devolvidos.")},
        {{.name = "b_Pedido", .kind = Kind::Button, .parent = "Pagina4", .row = 4, .caption = "&Gerar Pedido"}},
        rodape("Pagina4", "SpeedButton29", "SpeedButton16", "SpeedButton15", "&Avançar >"),
        {texto("Pagina5", 0, "Clique no Botão Instrução para realizar a Instrução desejada.")},
        {{.name = "SpeedButton4", .kind = Kind::Button, .parent = "Pagina5", .row = 4, .caption = "&Instrução"}},
        rodape("Pagina5", "SpeedButton30", "SpeedButton11", "SpeedButton8", "&Concluir"),
        {texto("Pagina6", 0, "Informe o motivo da Devolução:")},
        {{.name = "CurrencyEdit1", .parent = "Pagina6", .row = 1, .column = 0, .caption = "Motivo", .width = 80, .lookup = "SpeedButton17", .alignRight = true}},
        {{.name = "SpeedButton17", .kind = Kind::LookupButton, .parent = "Pagina6", .row = 1, .column = 1}},
        {{.name = "Label16", .kind = Kind::Label, .parent = "Pagina6", .row = 1, .column = 2, .caption = "-", .width = 260}},
        {{.name = "SpeedButton21", .kind = Kind::Button, .parent = "Pagina6", .row = 1, .column = 3, .caption = "+", .width = 28, .hint = "Motivo Devolução"}},
        {{.name = "SpeedButton13", .kind = Kind::Button, .parent = "Pagina6", .row = 9, .column = 0, .caption = "Ca&ncelar", .width = 90, .pushRight = true}},
        {{.name = "SpeedButton14", .kind = Kind::Button, .parent = "Pagina6", .row = 9, .column = 1, .caption = "&Avançar>", .width = 90}},
        {texto("Pagina7", 0, "Clique no botão abaixo para lançar o Título a Receber:")},
        {{.name = "SpeedButton20", .kind = Kind::Button, .parent = "Pagina7", .row = 4, .caption = "&Título a Receber"}},
        rodape("Pagina7", "SpeedButton31", "SpeedButton19", "SpeedButton18", "&Concluir"),
        {texto("Pagina8", 0, "Se desejar tranportar os Produtos Expedidos do Pedido")},
        {texto("Pagina8", 1, "Devolvido para o Pedido a ser Refaturado, clique no")},
        {texto("Pagina8", 2, "botão abaixo.")},
        {{.name = "SpeedButton22", .kind = Kind::Button, .parent = "Pagina8", .row = 4, .caption = "Exportação dos Produtos Expedidos"}},
        {{.name = "b_ExpManual", .kind = Kind::Button, .parent = "Pagina8", .row = 5, .caption = "Exportação dos Produtos - Manual"}},
        rodape("Pagina8", "SpeedButton32", "SpeedButton24", "SpeedButton23", "&Avançar >"),
        {texto("Pagina9", 0, "Clique no Botão Instrução para realizar a Concessão de ")},
        {texto("Pagina9", 1, "Abatimento, ou no Botão Titulo Pagar para fazer um ")},
        {texto("Pagina9", 2, "lançamento no valor do desconto.")},
        {{.name = "SpeedButton33", .kind = Kind::Button, .parent = "Pagina9", .row = 4, .column = 0, .caption = "&Instrução"}},
        {{.name = "SpeedButton37", .kind = Kind::Button, .parent = "Pagina9", .row = 4, .column = 1, .caption = "&Título Pagar"}},
        rodape("Pagina9", "SpeedButton36", "SpeedButton35", "SpeedButton34", "&Concluir"),
        {texto("Pagina10", 0, "Informe o Pedido de Venda para Abatimento:")},
        {{.name = "CurrencyEdit2", .parent = "Pagina10", .row = 1, .column = 0, .caption = "Pedido", .width = 100, .lookup = "SpeedButton38", .readOnly = forms::ReadOnlyRule::Always, .alignRight = true}},
        {{.name = "SpeedButton38", .kind = Kind::LookupButton, .parent = "Pagina10", .row = 1, .column = 1}},
        rodape("Pagina10", "SpeedButton41", "SpeedButton40", "SpeedButton39", "&Avançar >"),
        {{.name = "cxRadioGroup1", .kind = Kind::RadioGroup, .parent = "Pagina11", .row = 0, .items = "Instrução;Título a Pagar"}},
        rodape("Pagina11", "SpeedButton44", "SpeedButton43", "SpeedButton42", "&Avançar >"),
    }),
    .handlers = {
        {.control = "B_GerarPedido", .event = Event::Click, .handler = "B_GerarPedidoClick"},
        {.control = "B_Instrucao", .event = Event::Click, .handler = "B_InstrucaoClick"},
        {.control = "SpeedButton4", .event = Event::Click, .handler = "B_InstrucaoClick"},
        {.control = "SpeedButton33", .event = Event::Click, .handler = "B_InstrucaoClick"},
        {.control = "SpeedButton6", .event = Event::Click, .handler = "SpeedButton6Click"},
        {.control = "B_BaixaTitulo", .event = Event::Click, .handler = "B_BaixaTituloClick"},
        {.control = "b_Pedido", .event = Event::Click, .handler = "b_PedidoClick"},
        {.control = "SpeedButton20", .event = Event::Click, .handler = "SpeedButton20Click"},
        {.control = "SpeedButton22", .event = Event::Click, .handler = "SpeedButton22Click"},
        {.control = "b_ExpManual", .event = Event::Click, .handler = "b_ExpManualClick"},
        {.control = "SpeedButton37", .event = Event::Click, .handler = "SpeedButton37Click"},
        {.control = "CurrencyEdit1", .event = Event::Exit, .handler = "CurrencyEdit1Exit"},
        {.control = "SpeedButton17", .event = Event::Click, .handler = "SpeedButton17Click"},
        {.control = "SpeedButton21", .event = Event::Click, .handler = "SpeedButton21Click"},
        {.control = "CurrencyEdit2", .event = Event::Exit, .handler = "CurrencyEdit2Exit"},
        {.control = "SpeedButton38", .event = Event::Click, .handler = "SpeedButton38Click"},
    },
};
// clang-format on

double numeroDoCampo(const QLineEdit* edit)
{
    // An empty field or text that is no number reads as 0, which both exit handlers take as
    // nothing entered.
    bool ok = false;
    const double valor = edit->text().trimmed().toDouble(&ok);
    return ok ? valor : 0;
}

}  // namespace

// titulo_devolucao is initialised from m_receber, so m_receber has to be declared before it in the
// class: C++ follows the order of declaration, not the order written here. m_receberAnterior keeps
// the receivables pointer for the destructor to put back. A null contexto is allowed; Contexto()
// then turns to the open goods-return screen.
TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(QWidget* parent, TContextoDevolucao* contexto)
    : TForm(parent),
      m_receber(std::make_unique<::zelva::TF_DevolucaoMercadoriaAssistente>()),
      titulo_devolucao(m_receber->titulo_devolucao),
      Passos(&PassosDevolucao::Padrao()),
      m_receberAnterior(::zelva::F_DevolucaoMercadoriaAssistente),
      m_contexto(contexto)
{
    // Links the names in kAssistente to the members and handlers listed here, so a new control
    // that the code uses has to be entered in both places. Everything below works on the controls
    // made by this call.
    forms::FormBuilder(kAssistente)
        .Build(*this, {ZELVA_MEMBER(Q_Verifica_Categoria),
                       ZELVA_MEMBER(Notebook1),
                       ZELVA_MEMBER(Pagina0),
                       ZELVA_MEMBER(Pagina1),
                       ZELVA_MEMBER(Pagina2),
                       ZELVA_MEMBER(Pagina3),
                       ZELVA_MEMBER(Pagina4),
                       ZELVA_MEMBER(Pagina5),
                       ZELVA_MEMBER(Pagina6),
                       ZELVA_MEMBER(Pagina7),
                       ZELVA_MEMBER(Pagina8),
                       ZELVA_MEMBER(Pagina9),
                       ZELVA_MEMBER(Pagina10),
                       ZELVA_MEMBER(Pagina11),
                       ZELVA_MEMBER(B_GerarPedido),
                       ZELVA_MEMBER(B_Instrucao),
                       ZELVA_MEMBER(SpeedButton6),
                       ZELVA_MEMBER(B_BaixaTitulo),
                       ZELVA_MEMBER(b_Pedido),
                       ZELVA_MEMBER(SpeedButton4),
                       ZELVA_MEMBER(CurrencyEdit1),
                       ZELVA_MEMBER(SpeedButton17),
                       ZELVA_MEMBER(Label16),
                       ZELVA_MEMBER(SpeedButton21),
                       ZELVA_MEMBER(SpeedButton20),
                       ZELVA_MEMBER(SpeedButton22),
                       ZELVA_MEMBER(b_ExpManual),
                       ZELVA_MEMBER(SpeedButton33),
                       ZELVA_MEMBER(SpeedButton37),
                       ZELVA_MEMBER(CurrencyEdit2),
                       ZELVA_MEMBER(SpeedButton38),
                       ZELVA_MEMBER(cxRadioGroup1),
                       ZELVA_MEMBER(SpeedButton1),
                       ZELVA_MEMBER(SpeedButton2),
                       ZELVA_MEMBER(SpeedButton3),
                       ZELVA_MEMBER(SpeedButton5),
                       ZELVA_MEMBER(SpeedButton7),
                       ZELVA_MEMBER(SpeedButton9),
                       ZELVA_MEMBER(SpeedButton10),
                       ZELVA_MEMBER(SpeedButton12),
                       ZELVA_MEMBER(SpeedButton15),
                       ZELVA_MEMBER(SpeedButton16),
                       ZELVA_MEMBER(SpeedButton8),
                       ZELVA_MEMBER(SpeedButton11),
                       ZELVA_MEMBER(SpeedButton14),
                       ZELVA_MEMBER(SpeedButton13),
                       ZELVA_MEMBER(SpeedButton18),
                       ZELVA_MEMBER(SpeedButton19),
                       ZELVA_MEMBER(SpeedButton23),
                       ZELVA_MEMBER(SpeedButton24),
                       ZELVA_MEMBER(SpeedButton34),
                       ZELVA_MEMBER(SpeedButton35),
                       ZELVA_MEMBER(SpeedButton39),
                       ZELVA_MEMBER(SpeedButton40),
                       ZELVA_MEMBER(SpeedButton42),
                       ZELVA_MEMBER(SpeedButton43),
                       ZELVA_MEMBER(SpeedButton25),
                       ZELVA_MEMBER(SpeedButton26),
                       ZELVA_MEMBER(SpeedButton27),
                       ZELVA_MEMBER(SpeedButton28),
                       ZELVA_MEMBER(SpeedButton29),
                       ZELVA_MEMBER(SpeedButton30),
                       ZELVA_MEMBER(SpeedButton31),
                       ZELVA_MEMBER(SpeedButton32),
                       ZELVA_MEMBER(SpeedButton36),
                       ZELVA_MEMBER(SpeedButton41),
                       ZELVA_MEMBER(SpeedButton44),
                       ZELVA_MEMBER(B_GerarPedidoClick),
                       ZELVA_MEMBER(B_InstrucaoClick),
                       ZELVA_MEMBER(SpeedButton6Click),
                       ZELVA_MEMBER(B_BaixaTituloClick),
                       ZELVA_MEMBER(b_PedidoClick),
                       ZELVA_MEMBER(SpeedButton20Click),
                       ZELVA_MEMBER(SpeedButton22Click),
                       ZELVA_MEMBER(b_ExpManualClick),
                       ZELVA_MEMBER(SpeedButton37Click),
                       ZELVA_MEMBER(CurrencyEdit1Exit),
                       ZELVA_MEMBER(SpeedButton17Click),
                       ZELVA_MEMBER(SpeedButton21Click),
                       ZELVA_MEMBER(CurrencyEdit2Exit),
                       ZELVA_MEMBER(SpeedButton38Click)});
    Q_Verifica_Categoria.Owner = this;
    // A notebook: its pages change by the buttons, never by tabs; each
    // page's bottom row stands at its foot.
    Notebook1->tabBar()->hide();
    for (QWidget* pagina :
         {Pagina0, Pagina1, Pagina2, Pagina3, Pagina4, Pagina5, Pagina6, Pagina7, Pagina8, Pagina9, Pagina10, Pagina11})
        if (auto* linhas = qobject_cast<QBoxLayout*>(pagina->layout())) {
            // Finds the footer as the last item that is not a spacer. With text, button, footer
            // and spacer at positions 0 to 3, the search goes from 3 to 2; the stretch inserted at
            // 2 takes up the free height above the footer and pushes it down.
            int rodape = linhas->count() - 1;
            while (rodape > 0 && linhas->itemAt(rodape)->spacerItem())
                --rodape;
            linhas->insertStretch(rodape, 1);
        }
    Notebook1->setDocumentMode(true);
    // The upper limit fits an int, which CodigoMotivo relies on when it converts the number.
    for (TDBEdit* codigo : {CurrencyEdit1, CurrencyEdit2})
        codigo->setValidator(new QIntValidator(0, 999999999, codigo));
    CurrencyEdit1->setText(QStringLiteral("0"));
    CurrencyEdit2->setText(QStringLiteral("0"));
    // Instrução is chosen beforehand, so page 11 opens with an answer and its forward button can
    // be used at once.
    if (QAbstractButton* instrucao = cxRadioGroup1->Button(0))
        instrucao->setChecked(true);
    // All pages share the same three handlers. They need not know which button was clicked,
    // because the navigation object knows the current page.
    for (const BotoesDaPagina& p : kBotoes) {
        if (p.voltar)
            ConnectHandler(this->*p.voltar, &QPushButton::clicked, this, [this] { VoltarClick(); });
        ConnectHandler(this->*p.avancar, &QPushButton::clicked, this, [this] { AvancarClick(); });
        ConnectHandler(this->*p.cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
    }
    // A plain form, centred, with the minimise icon alone.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setDesignSize(QSize(520, 300));
    ::zelva::F_DevolucaoMercadoriaAssistente = m_receber.get();
    // Set at the very end, so an exception while the form is being built does not leave this
    // pointer on a destroyed object.
    F_DevolucaoMercadoriaAssistente = this;
}

// Each pointer is reset only while it still names this instance, so destroying an older wizard
// does not disturb a newer one. If A is open and B is built and destroyed, the receivables pointer
// goes back to A's object, while the wizard pointer becomes null. m_receber can still be compared
// here, as members are destroyed after this body.
TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente()
{
    if (::zelva::F_DevolucaoMercadoriaAssistente == m_receber.get())
        ::zelva::F_DevolucaoMercadoriaAssistente = m_receberAnterior;
    if (F_DevolucaoMercadoriaAssistente == this)
        F_DevolucaoMercadoriaAssistente = nullptr;
}

TContextoDevolucao& TF_DevolucaoMercadoriaAssistente::Contexto() const
{
    // A context given to the constructor goes before the global screen. It is looked up at each
    // call and not owned, so whoever supplies it has to outlive the wizard.
    TContextoDevolucao* contexto = m_contexto ? m_contexto : F_DevolucaoMercadoria;
    if (!contexto)
        throw Exception(
            QStringLiteral("O assistente de devolução de mercadorias é aberto pela tela de devolução de "
                           "produtos, que lhe passa a devolução."));
    return *contexto;
}

int TF_DevolucaoMercadoriaAssistente::CodigoMotivo() const { return int(numeroDoCampo(CurrencyEdit1)); }

void TF_DevolucaoMercadoriaAssistente::aplica(const Entrada& entrada)
{
    const Acao acao = m_navegacao->aplica(entrada);
    // The new state is drawn before the action runs, so a question or a title screen opens over
    // buttons that are already up to date.
    mostraEstado();
    switch (acao) {
    case Acao::Nenhuma: return;
    case Acao::Conclui: conclui(false); return;
    case Acao::ConcluiFinal: conclui(true); return;
    case Acao::CancelaSemPergunta: cancela(false); return;
    case Acao::CancelaComPergunta: cancela(true); return;
    // The answer of the step is fed back as a new event, so aplica calls itself. That event yields
    // Acao::Nenhuma, which ends the recursion at the second level. If the step throws, no event is
    // reported and the buttons stay as drawn.
    case Acao::TituloPagar: {
        const bool feito = Passos->TituloPagar(*this);
        aplica({.evento = Evento::TituloPagar, .sim = feito});
        return;
    }
    }
}

void TF_DevolucaoMercadoriaAssistente::mostraEstado()
{
    const NavegacaoDevolucao& n = *m_navegacao;
    Notebook1->setCurrentIndex(n.pagina());
    // All twelve rows are written each time, not only the one in view, because one event may
    // change several pages: Instrucao touches 1, 5 and 9. The forward captions of kAssistente
    // therefore hold only until the first call.
    for (int p = 0; p < 12; ++p) {
        const BotoesPagina& estado = n.botoes(p);
        const BotoesDaPagina& botoes = kBotoes[p];
        if (botoes.voltar)
            (this->*botoes.voltar)->setEnabled(estado.voltar);
        (this->*botoes.avancar)->setEnabled(estado.avancar);
        (this->*botoes.avancar)->setText(estado.avancarTexto);
        (this->*botoes.cancelar)->setEnabled(estado.cancelar);
    }
    // These three step buttons stand outside the bottom rows, so the table does not cover them and
    // they are set one by one.
    B_GerarPedido->setEnabled(n.registroHabilitado());
    SpeedButton33->setEnabled(n.instrucaoPagina9());
    SpeedButton37->setEnabled(n.tituloPagarPagina9());
}

void TF_DevolucaoMercadoriaAssistente::FormShow()
{
    // Called first so that, without a context, the exception comes before any field is changed.
    TContextoDevolucao& contexto = Contexto();
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    // The cast is only meaningful for the enum's values 0 to 8, so the index is clamped first: -1,
    // a list with nothing chosen, becomes Devolucao, and 9 would become AbatimentoOutraVenda.
    const auto tipo = static_cast<TipoDevolucao>(std::clamp(contexto.indice_tipo, 0, 8));
    // A new object for each show drops the page, the button states and the record of work done
    // from an earlier run. Only an extensao of 1 counts as a full return.
    m_navegacao = std::make_unique<NavegacaoDevolucao>(tipo, contexto.extensao == 1);
    tipo_devolucao = CodigoTipoDevolucao(tipo, contexto.quebra_peso);
    // Needs the navigation object made above, and draws the first page.
    aplica({.evento = Evento::Mostra});
    // Within this form only conclui(true) sets this back to 0; a plain conclusion or a
    // cancellation leaves it at 1.
    contexto.assistente_exibido = 1;
}

void TF_DevolucaoMercadoriaAssistente::AvancarClick()
{
    // The navigation has neither widgets nor database, so the facts it needs for a forward click
    // are gathered here and sent along with the event.
    Entrada entrada{.evento = Evento::Avanca};
    const int pagina = m_navegacao->pagina();
    // The category matters only when a bonus return leaves page 0, so the query is spared in all
    // other cases.
    if (pagina == 0 && m_navegacao->tipo() == TipoDevolucao::RetornoBonificacao) {
        Q_Verifica_Categoria.Reopen([this] {
            Q_Verifica_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
                .SetAsFloat(Contexto().sequencial_pedido);
        });
        // No row, because the order or its category was not found, counts as not a bonus. IsEmpty
        // is tested first so that no field is read from an empty result.
        entrada.categoriaBonificacao =
            !Q_Verifica_Categoria.IsEmpty() && Q_Verifica_Categoria.Fields(0).AsString() == QLatin1String("B");
        Q_Verifica_Categoria.Close();
    }
    // Index 1 is "Título a Pagar", the second of the group's two items; index 0 is "Instrução".
    if (pagina == 11)
        entrada.tituloPagarEscolhido = cxRadioGroup1->ItemIndex() == 1;
    // The manual export only where the invoicing is computed so.
    if (pagina == 4)
        b_ExpManual->setVisible(PegaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString()
                                == QLatin1String("METODO_E"));
    // Comes last because it may change the page. Forward from page 4 leads to page 8, which holds
    // b_ExpManual, so the button's visibility is settled before that page appears.
    aplica(entrada);
}

void TF_DevolucaoMercadoriaAssistente::VoltarClick() { aplica({.evento = Evento::Volta}); }

void TF_DevolucaoMercadoriaAssistente::CancelarClick() { aplica({.evento = Evento::Cancela}); }

void TF_DevolucaoMercadoriaAssistente::conclui(bool final)
{
    // The outcome is written to the context before the dialog is told to end, so the caller finds
    // it there on return. The final form, used by page 11 after a payable title, differs only in
    // clearing assistente_exibido.
    TContextoDevolucao& contexto = Contexto();
    contexto.concluido = true;
    if (final)
        contexto.assistente_exibido = 0;
    SetModalResult(mrOk);
}

// The question promised an undo the wizard cannot make: the registration,
// titles, instructions and settlements already made are the database's
// and stay. When some was made the user is told so; the returned items go
// off the screen either way.
void TF_DevolucaoMercadoriaAssistente::cancela(bool pergunta)
{
    // The question is left out only for a cancellation on page 6, where the reason is asked.
    if (pergunta) {
        // houveProcesso knows only the events that were reported, so gerou_titulo is asked as
        // well: a title made by a step that sent no event still brings the text saying that the
        // work stays.
        const QString texto = m_navegacao->houveProcesso() || gerou_titulo != 0
                                  ? QStringLiteral(
                                      "Atenção! O registro da devolução e os títulos, instruções e baixas "
                                      "já feitos não serão desfeitos. Deseja Continuar o Cancelamento? ")
                                  : QStringLiteral(
                                      "Todo processo já realizado será desfeito! Deseja Continuar o "
                                      "Cancelamento? ");
        // Any answer but Yes, closing the box included, leaves the wizard open and the returned
        // items untouched.
        if (MessageDlg(texto, mtWarning, {mbYes, mbNo}) != mrYes)
            return;
    }
    TContextoDevolucao& contexto = Contexto();
    TQuery& itens = contexto.itens_devolvidos();
    // The loop ends only when the dataset is closed or empty, so RemoveItemDevolvido has to take a
    // row away on each pass. Testing Active first keeps a closed dataset from being walked.
    while (itens.Active() && !itens.IsEmpty()) {
        contexto.RemoveItemDevolvido();
        itens.Next();
    }
    contexto.concluido = false;
    SetModalResult(mrCancel);
}

// steps

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick()
{
    // Worked out again just before registering, so that the code follows quebra_peso as it stands
    // now and not as it was at FormShow.
    tipo_devolucao = CodigoTipoDevolucao(m_navegacao->tipo(), Contexto().quebra_peso);
    // The answer is kept in atualiza_item and also reported. True closes the registration button
    // and opens forward; false leaves the button ready for another try. If Registra throws,
    // neither the field nor the navigation changes.
    atualiza_item = Passos->Registra(*this);
    aplica({.evento = Evento::Registro, .sim = atualiza_item});
}

// Serves the instruction buttons of three pages: B_Instrucao on page 1, SpeedButton4 on page 5 and
// SpeedButton33 on page 9.
void TF_DevolucaoMercadoriaAssistente::B_InstrucaoClick()
{
    try {
        Passos->Instrucao(*this);
    } catch (...) {
        // The end is reported even when the step throws, so the forward button opens and the step
        // counts as work done when a cancellation is asked for. The bare throw then passes the
        // same exception on.
        aplica({.evento = Evento::Instrucao});
        throw;
    }
    aplica({.evento = Evento::Instrucao});
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton6Click()
{
    try {
        Passos->InstrucaoIntegral(*this);
    } catch (...) {
        // As with the other instructions, a failure still opens forward. This event is a separate
        // one because it changes page 2 alone, from where forward leads to the settlement on page
        // 3.
        aplica({.evento = Evento::InstrucaoIntegral});
        throw;
    }
    aplica({.evento = Evento::InstrucaoIntegral});
}

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick()
{
    try {
        Passos->BaixaTitulo(*this);
    } catch (...) {
        // Page 3 is entered with forward disabled, so without this report an exception would leave
        // the user unable to conclude; the way back is closed at the same time.
        aplica({.evento = Evento::Baixa});
        throw;
    }
    aplica({.evento = Evento::Baixa});
}

void TF_DevolucaoMercadoriaAssistente::b_PedidoClick()
{
    try {
        Passos->NovoPedido(*this);
    } catch (...) {
        // Reported on failure too: page 4 then lets the user go forward but no longer back.
        aplica({.evento = Evento::NovoPedido});
        throw;
    }
    aplica({.evento = Evento::NovoPedido});
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton20Click()
{
    // Here the event depends on the answer. After false, or an exception, page 7 keeps the
    // disabled forward button it was entered with, and the step can be run again.
    if (Passos->TituloReceber(*this))
        aplica({.evento = Evento::TituloReceber});
}

// No event follows, because the navigation never disables forward on page 8: moving the boxes is
// optional.
void TF_DevolucaoMercadoriaAssistente::SpeedButton22Click() { Passos->TransfereCaixas(*this); }

// Sends no event either, for the same reason; the button is shown only where AvancarClick found
// METODO_E in the configuration.
void TF_DevolucaoMercadoriaAssistente::b_ExpManualClick() { Passos->ExportacaoManual(*this); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton37Click()
{
    // This is the button of page 9. On pages 0 and 11 the same step is started by the forward
    // button through aplica, and both ways end in the same event.
    const bool feito = Passos->TituloPagar(*this);
    aplica({.evento = Evento::TituloPagar, .sim = feito});
}

// the reason (page 6)

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(QObject*)
{
    const int codigo = CodigoMotivo();
    // A 0 stands for no reason: the user is told, the focus goes back to the field and no event is
    // sent, so a forward button not yet enabled stays disabled.
    if (codigo == 0) {
        MessageDlg(QStringLiteral("É necessário informar o motivo da Devolução! "), mtInformation, {mbOK});
        CurrencyEdit1->setFocus();
        return;
    }
    // A code no reason has is taken, its description empty.
    Label16->setText(PegaValorCampo(QStringLiteral("ZELVA_VEN.MOTIVO_DEVOLUCAO_VENDA"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), QString(), QString::number(codigo))
                         .toString());
    // This event is what enables forward on page 6, so it is sent only once a code other than 0 is
    // in the field.
    aplica({.evento = Evento::MotivoInformado});
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click()
{
    CurrencyEdit1->setFocus();
    const QVariant escolhido = PesquisaGlobal2Aberta().Open(
        QStringLiteral("select /* PRG #5123 */ codigo_motivo_devolucao_venda \"Código\", descricao \"Descrição\" "
                       "from zelva_ven.motivo_devolucao_venda"),
        1, 2, 1, pgWordSearch);
    // Leaving the search without a choice keeps the code and the description already shown.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    CurrencyEdit1->setText(QString::number(escolhido.toLongLong()));
    // setText does not raise the exit event, so the handler is called directly to fetch the
    // description and open the forward button.
    CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton21Click()
{
    // The form lives on the stack and is destroyed when this method returns, before its parent, so
    // the wizard does not delete it a second time.
    TF_MotivoDevolucao motivos(this);
    motivos.FormShow();
    ShowModal(motivos);
}

// the order for the abatement (page 10, type 8)

double TF_DevolucaoMercadoriaAssistente::representantePedidoDevolvido() const
{
    return PegaValorConsulta(QStringLiteral("SELECT /* PRG #5123 */ CODIGO_REPRESENTANTE FROM ZELVA_VEN.PEDIDO\n"
                                            " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                             {{QStringLiteral("SEQUENCIAL_PEDIDO"), Contexto().sequencial_pedido}})
        .toDouble();
}

namespace {
// The orders of the customer and representative with a title not yet
// settled.
const char* const kPedidosAbatimento =
    "SELECT /* PRG #5123 */ P.SEQUENCIAL_PEDIDO \"Pedido\", P.CODIGO_EMPRESA \"Empresa\", P.SEQUENCIAL_ROMANEIO "
    "\"Romaneio\",\n"
    "       P.DATA_EMISSAO \"Emissão\"\n"
    "  FROM ZELVA_VEN.PEDIDO P\n"
    " WHERE P.CODIGO_CLIENTE = %1 AND P.CODIGO_REPRESENTANTE = %2\n"
    "   AND EXISTS (SELECT 1 FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELVA_FIN.TITULO_RECEBER T\n"
    "                WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                  AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL)";
}  // namespace

// The search statement takes no binds: the customer and the representative
// go in as the numbers the context and the order hold, written here, never
// as typed text; the check on leaving the field binds them.
void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click()
{
    // Format 'f' with no decimals writes plain digits: 1234567 stays "1234567", where the default
    // format would give "1.23457e+06" and change the value searched for.
    const QVariant escolhido =
        PesquisaGlobal2Aberta().Open(QString::fromUtf8(kPedidosAbatimento)
                                         .arg(QString::number(Contexto().codigo_cliente, 'f', 0),
                                              QString::number(representantePedidoDevolvido(), 'f', 0)),
                                     1, 1, 1, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    CurrencyEdit2->setText(QString::number(escolhido.toLongLong()));
    // The chosen number is checked once more by the exit handler, since the event it sends is the
    // one that enables forward on page 10. The field is declared read-only, so this search is the
    // user's way to fill it.
    CurrencyEdit2Exit(CurrencyEdit2);
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit(QObject*)
{
    const double escolhido = numeroDoCampo(CurrencyEdit2);
    // With no order chosen nothing is reported, and page 10 keeps forward disabled as it was on
    // entry.
    if (escolhido <= 0)
        return;
    // The two markers are filled with bind names here, not with numbers, so the search and the
    // check share one statement. It ends inside its WHERE clause, which lets the condition on the
    // order be appended; a row coming back means the order belongs to this customer and
    // representative and has an open title.
    const bool achou =
        !PegaLinhaConsulta(QString::fromUtf8(kPedidosAbatimento)
                                   .arg(QStringLiteral(":CODIGO_CLIENTE"), QStringLiteral(":CODIGO_REPRESENTANTE"))
                               + QStringLiteral("\n   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                           {{QStringLiteral("CODIGO_CLIENTE"), Contexto().codigo_cliente},
                            {QStringLiteral("CODIGO_REPRESENTANTE"), representantePedidoDevolvido()},
                            {QStringLiteral("SEQUENCIAL_PEDIDO"), escolhido}})
             .empty();
    // Only an order that passed is kept. After a failed check the field holds its earlier value,
    // but the event sent below with sim false disables forward.
    if (achou)
        sequencial_pedido_abatimento = escolhido;
    aplica({.evento = Evento::PedidoAbatimento, .sim = achou});
}

}  // namespace zelva::logistics

namespace zelva::logistics {
namespace {

class TelaDevolucaoDemonstracao {
protected:
    // The combo's index is set from the enum's value, 1 for Refaturamento, so its entries have to
    // keep the enum's order. The note and the kind are chosen before PreparaContexto is called.
    TelaDevolucaoDemonstracao() : m_tela(std::make_unique<TF_DevolucaoMercadoria>())
    {
        m_tela->EscolheNota(3121);
        m_tela->cbTipo->setCurrentIndex(int(TipoDevolucao::Refaturamento));
        m_tela->PreparaContexto();
    }
    std::unique_ptr<TF_DevolucaoMercadoria> m_tela;
};

// The demo's return of note 61210 (order 3121), re-invoiced.
class AssistenteDemonstracao final : private TelaDevolucaoDemonstracao, public TF_DevolucaoMercadoriaAssistente {
public:
    // Base classes are built in the order listed, so m_tela exists when the wizard's constructor
    // receives it; as a member of this class it would be built too late. On destruction the wizard
    // goes first and the screen it points to afterwards.
    AssistenteDemonstracao() : TF_DevolucaoMercadoriaAssistente(nullptr, m_tela.get()) { FormShow(); }
};

}  // namespace
}  // namespace zelva::logistics

// On the goods-return screen showing now, or on the demo's return.
ZELVA_SCREEN(TF_DevolucaoMercadoriaAssistente,
             {.caption = "Assistente - Devolução Mercadoria",
              .openedBy = "a tela de devolução de produtos do programa hospedeiro (TF_DevolucaoMercadoria)"},
             []() -> std::unique_ptr<QDialog> {
                 // With a goods-return screen open, the wizard is made without a context and
                 // Contexto() finds that screen. Otherwise the demo brings a screen of its own,
                 // which lives as long as the wizard.
                 if (zelva::F_DevolucaoMercadoria)
                     return std::make_unique<zelva::logistics::TF_DevolucaoMercadoriaAssistente>();
                 return std::make_unique<zelva::logistics::AssistenteDemonstracao>();
             })
