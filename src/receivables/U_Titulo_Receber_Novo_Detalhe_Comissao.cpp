// The title editor's "Comissão" and "Hist. Cancelamento Baixa" tabs: the
// agents' commission entries of the list's current title with the titles a
// conversion moved its commission to, and the settlements that were undone.
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "platform/ui/Grid.h"
#include "receivables/AbasTituloRegras.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace zelva {

// The grid and the transfer panel share one vertical layout, and both are built here even though
// normally one of them shows. The panel starts collapsed, and ReabreComissaoTransferida gives it
// the tab when the title's commission went to other titles. The grid reads through DS_Comissao, so
// it holds no rows of its own.
QWidget* TF_Titulo_Receber_Novo_Detalhe::montaComissao()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet8"));
    Grd_Comissao = criaGrade(tab, "Grd_Comissao", &DS_Comissao,
                             {
                                 {"ID_CONTA_CORRENTE_AGENTE", "Conta Corrente Agente"},
                                 {"CODIGO_EMPRESA", "Empresa"},
                                 {"DATA_CRIACAO", "Criação"},
                                 {"DATA_LIBERACAO", "Liberação"},
                                 {"STATUS", "Status"},
                                 {"CODIGO_REPRESENTANTE", "Agente"},
                                 {"RAZAO_SOCIAL", "Razão Social"},
                                 {"ID_ESPECIE_COMISSAO", "Cód. Especie Comissão"},
                                 {"DESCRICAO_ESPECIE_COMISSAO", "Descrição Espec. Comissão"},
                                 {"DOCUMENTO", "Documento"},
                                 {"VALOR_BASE", "Valor Base"},
                                 {"ALIQUOTA", "Aliquota"},
                                 {"VALOR_COMISSAO", "Comissão"},
                                 {"TIPO_COMISSAO", "Tipo Comissão"},
                                 {"DESCRICAO_TIPO_COMISSAO", "Descrição Tipo Comissão"},
                                 {"OPERACAO", "Operação"},
                                 {"SEQUENCIAL_PEDIDO", "Pedido"},
                                 {"CODIGO_INSTRUCAO", "Cód. Instrução"},
                                 {"DESCRICAO_INSTRUCAO", "Descrição Instrução"},
                                 {"SEQUENCIAL_TITULO_PAGAR", "Titulo Pagar"},
                                 {"DATA_EMISSAO_TITULO_PAGAR", "Emissão Titulo Pagar"},
                                 {"DATA_VENCIMENTO_TITULO_PAGAR", "Vencimento Titulo Pagar"},
                             },
                             100);
    // Columns counts from 0 in the order of the list above, so index 6 is RAZAO_SOCIAL. A column
    // inserted before it would take the width of 200 instead, and this index has to move with it.
    Grd_Comissao->Columns[6].Width = 200;  // the agent's name
    Pnl_ComissaoConversao = new QFrame(tab);
    Pnl_ComissaoConversao->setObjectName(QStringLiteral("Pnl_ComissaoConversao"));
    auto* aviso = new QLabel(QStringLiteral("Comissão transferida para o(s) Título(s)"), Pnl_ComissaoConversao);
    Lbl_TituloConversao = new QLabel(Pnl_ComissaoConversao);
    Lbl_TituloConversao->setObjectName(QStringLiteral("Lbl_TituloConversao"));
    Lbl_TituloConversao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {aviso, Lbl_TituloConversao})
        l->setEnabled(false);
    auto* painel = new QVBoxLayout(Pnl_ComissaoConversao);
    painel->addWidget(aviso);
    painel->addWidget(Lbl_TituloConversao, 1);
    // A maximum height of 0 collapses the panel while it stays in the layout.
    // ReabreComissaoTransferida opens it by lifting this limit, not by calling setVisible.
    Pnl_ComissaoConversao->setMaximumHeight(0);
    auto* corpo = new QVBoxLayout(tab);
    corpo->addWidget(Grd_Comissao, 1);
    corpo->addWidget(Pnl_ComissaoConversao, 1);
    return tab;
}

// Each column gives its own width as the third value, unlike the commission grid, which passes one
// width of 100 for the whole list.
QWidget* TF_Titulo_Receber_Novo_Detalhe::montaCancelamentos()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet9"));
    Grd_HistCancelamentoBaixa = criaGrade(tab, "Grd_HistCancelamentoBaixa", &DS_HistCancelamentoBaixa,
                                          {{"SEQUENCIAL_TITULO_RECEBER", "Título", 80},
                                           {"DATA_CANCELAMENTO", "Cancelamento", 130},
                                           {"USUARIO", "Usuário", 110},
                                           {"DATA_BAIXA", "Baixa", 100},
                                           {"VALOR", "Valor", 110}});
    // Column 0 is SEQUENCIAL_TITULO_RECEBER: the title's key stays among the grid's columns but is
    // not displayed.
    Grd_HistCancelamentoBaixa->Columns[0].Visible = false;
    (new QVBoxLayout(tab))->addWidget(Grd_HistCancelamentoBaixa);
    return tab;
}

// Behind a hidden editor, a list still reading its rows leaves them
// closed, as its moves do: opening them would make the list read every
// row first, and the editor opens them when it is shown.
void TF_Titulo_Receber_Novo_Detalhe::AbreDetalhesLista()
{
    // Both conditions must hold to wait. A visible editor opens its details at once, and so does a
    // hidden one whose list has no more rows to fetch.
    const bool aguardam = !isVisible() && Lista.Q_Titulo_Receber.CanFetchMore();
    for (TQuery* q : {&Q_Comissao, &Q_HistCancelamentoBaixa}) {
        // Closing comes before the test, so even when the opening is put off, no rows of the title
        // shown before stay behind.
        q->Close();
        if (!aguardam)
            q->Open();
    }
}

// Drops the detail rows as the list leaves a row, but only behind a hidden editor; a visible one
// keeps them open. What is closed here is opened again by AbreDetalhesLista or by showEvent.
void TF_Titulo_Receber_Novo_Detalhe::ListaDeixaLinha()
{
    if (isVisible())
        return;
    for (TQuery* q : {&Q_Comissao, &Q_HistCancelamentoBaixa})
        q->Close();
}

// A window minimized and brought back keeps its fields as they were: what
// the user typed and has not left yet stays.
void TF_Titulo_Receber_Novo_Detalhe::showEvent(QShowEvent* event)
{
    // Qt marks as spontaneous the show events that come from the window system, such as restoring
    // a minimized window. Only a show made by the program turns m_tituloMostrado back on.
    if (!event->spontaneous())
        m_tituloMostrado.SetEnabled(true);
    // Both queries take the list as their data source, so they are opened only while the list is
    // active. One already open is left alone and keeps its rows and position.
    if (Lista.Q_Titulo_Receber.Active())
        for (TQuery* q : {&Q_Comissao, &Q_HistCancelamentoBaixa})
            if (!q->Active())
                q->Open();
    TF_DetailGrid2::showEvent(event);
}

// Mirrors showEvent: a hide made by the program switches m_tituloMostrado off, while minimizing
// leaves it on. The two tests on spontaneous() must stay alike, or the link would be switched off
// without being switched on again.
void TF_Titulo_Receber_Novo_Detalhe::hideEvent(QHideEvent* event)
{
    TF_DetailGrid2::hideEvent(event);
    if (!event->spontaneous())
        m_tituloMostrado.SetEnabled(false);
}

// Opens the transfer query for the title in chave, gathers a number and a key for each row and
// lets TextoComissaoTransferida word them for the label. The grid gives way to the panel only when
// at least one title was found.
void TF_Titulo_Receber_Novo_Detalhe::ReabreComissaoTransferida(const QVariant& chave)
{
    ReabreQuery(Q_Comissao_Transferida, {{QStringLiteral("p_sequencial_titulo_origem"), chave}});
    std::vector<TituloTransferido> titulos;
    for (Q_Comissao_Transferida.First(); !Q_Comissao_Transferida.Eof(); Q_Comissao_Transferida.Next())
        titulos.push_back({Q_Comissao_Transferida.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                           Q_Comissao_Transferida.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsString()});
    // The text is set for an empty list too, so the titles of an earlier call do not stay in the
    // label.
    Lbl_TituloConversao->setText(TextoComissaoTransferida(titulos));
    // With titles the panel takes the whole tab over the grid.
    if (!titulos.empty()) {
        // A hidden widget takes no space in a Qt layout. Without this the panel and the grid, both
        // added with stretch 1, would share the tab.
        Grd_Comissao->setVisible(false);
        Pnl_ComissaoConversao->setMaximumHeight(QWIDGETSIZE_MAX);
        // Applies the new sizes at once instead of waiting for the next pass of the event loop.
        TabSheet8->layout()->activate();
    }
}

}  // namespace zelva
