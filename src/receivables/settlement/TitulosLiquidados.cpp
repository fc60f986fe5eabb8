/*
 * Lists the settlements of a period and lets the user cancel, change or print the current one. A
 * search fills Q_Baixa; moving to a row works out its kind, opens the one detail query for that
 * kind, and points m_detalhe and the lower grid at it. The button handlers read their keys from
 * that current row and its detail, and check the kind again before acting. After a cancellation or
 * a title's removal, both this list and the settlement screen are read again. Editing a receipt
 * borrows the screen's work-row query while the dialog runs.
 */
#include "receivables/settlement/TitulosLiquidados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/EmpresasPermitidas.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "frame/forms/DetailGridRules.h"
#include "platform/core/DateTime.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "receivables/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/BaixaControles.h"
#include "receivables/settlement/BaixaLiquidadasSql.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

namespace zelva {

namespace {

const char* const kMascaraValor = "##,###,##0.00";

QToolButton* botao(QWidget* parent, const char* nome, const char* texto)
{
    QToolButton* b = BotaoBaixa(parent, nome, texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(70);
    return b;
}

// The work-row dataset of the screen reads the receipt under edit and gets
// its own statement back however the edit ends.
class LinhaTrabalhoEmprestada {
public:
    // The statement is saved at construction, so the object must be made before the query's text
    // is replaced.
    explicit LinhaTrabalhoEmprestada(TQuery& q) : m_q(q), m_sql(q.SQL.Text()) {}
    ~LinhaTrabalhoEmprestada()
    {
        // Just the statement comes back, not the rows: the dataset is left closed, and whoever
        // needs the work rows must open it again.
        m_q.Close();
        m_q.SQL.SetText(m_sql);
    }
    LinhaTrabalhoEmprestada(const LinhaTrabalhoEmprestada&) = delete;
    LinhaTrabalhoEmprestada& operator=(const LinhaTrabalhoEmprestada&) = delete;

private:
    TQuery& m_q;
    QString m_sql;
};

}  // namespace

// Builds and wires the tab without opening a query; the type list and the first search wait for
// Ativa.
TitulosLiquidados::TitulosLiquidados(TF_Recebimento_Titulo& tela, QWidget* parent)
    : QWidget(parent),
      Tela(tela),
      DataInicial(DataBaixa(this, "DataInicialLiquidados")),
      DataFinal(DataBaixa(this, "DataFinalLiquidados")),
      DBLookupComboBox3(new QComboBox(this)),
      SpeedButton1(botao(this, "SpeedButton1", "&Pesquisa")),
      DBGrid1(new TDBGrid(this)),
      Label_Quantidade(new QLabel(this)),
      Label_Valor_Total(new QLabel(this)),
      DBGrid2(new TDBGrid(this)),
      b_cancelar(botao(this, "b_cancelar", "C&ancelar")),
      b_modifica(botao(this, "b_modifica", "&Modifica")),
      SpeedButton2(botao(this, "SpeedButton2", "Ca&ncelar")),
      B_Imprime(botao(this, "B_Imprime", "Im&prime"))
{
    setObjectName(QStringLiteral("TabSheet2"));
    for (TQuery* q :
         {&Q_Baixa, &Q_Tipo_Baixa, &Q_Recebimento_Fatura, &Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Conversao})
        q->Owner = &tela;
    Q_Baixa.SQL.SetText(SqlBaixasLiquidadas());
    // Code 0 is the row for every type, and it is the value the search receives when that row is
    // chosen. The other types are limited to receivable ones that the database permits to the
    // current user.
    Q_Tipo_Baixa.SQL.SetText(QStringLiteral(
        "SELECT 0 CODIGO_TIPO_BAIXA, '<Todos>' DESCRICAO FROM DUAL\n"
        "UNION\n"
        "SELECT CODIGO_TIPO_BAIXA, DESCRICAO FROM ZELVA_FIN.TIPO_BAIXA\n"
        " WHERE TIPO IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1\n"
        "   AND ZELVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1\n"
        " ORDER BY 1"));
    Q_Recebimento_Fatura.SQL.SetText(SqlTitulosDaLiquidacao(TipoLiquidacao::Titulo));
    Q_Recebimento.SQL.SetText(SqlTitulosDaLiquidacao(TipoLiquidacao::Movimento));
    Q_Recebimento_Titulo_Cheque.SQL.SetText(SqlTitulosDaLiquidacao(TipoLiquidacao::Cheque));
    Q_Recebimento_Conversao.SQL.SetText(SqlTitulosDaLiquidacao(TipoLiquidacao::Conversao));
    // The four details return their amounts under the same field names, so one handler formats
    // whichever of them opens.
    for (TQuery* q : {&Q_Recebimento_Fatura, &Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Conversao})
        q->AfterOpen = [](TQuery& d) {
            for (const char* c : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
                d.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
        };
    // Opening refreshes the totals and the state for the whole list; scrolling refreshes what
    // depends on the current row.
    Q_Baixa.AfterOpen = [this](TQuery&) { Q_BaixaAfterOpen(); };
    Q_Baixa.AfterScroll = [this](TQuery&) { Q_BaixaAfterScroll(); };

    DBLookupComboBox3->setObjectName(QStringLiteral("DBLookupComboBox3"));
    DBLookupComboBox3->setMinimumWidth(260);
    for (QLabel* l : {Label_Quantidade, Label_Valor_Total}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
    }
    Label_Quantidade->setObjectName(QStringLiteral("Label_Quantidade"));
    Label_Valor_Total->setObjectName(QStringLiteral("Label_Valor_Total"));

    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSet(&Q_Baixa);
    DBGrid1->SetReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 80);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("Tipo"), 40);
    DBGrid1->AddColumn(QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 50);
    DBGrid1->AddColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 110);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO_HISTORICO"), QStringLiteral("Histórico"), 300);
    DBGrid1->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);
    DBGrid1->OnHeaderClick = [this](TGridViewColumn& coluna) { ordenaPorCampo(Q_Baixa, coluna.BoundFieldName()); };

    // No dataset is attached here, because four queries take turns in this grid. The columns are
    // set once for all of them, so a change to a field name in one detail statement must be made
    // in the others too.
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->SetReadOnly(true);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->AddColumn(QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 55);
    DBGrid2->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 90);
    DBGrid2->AddColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Cliente"), 55);
    DBGrid2->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Sacado"), 260);
    DBGrid2->AddColumn(QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto"), 90);
    DBGrid2->AddColumn(QStringLiteral("ACRESCIMOS"), QStringLiteral("Acrésc."), 70);
    DBGrid2->AddColumn(QStringLiteral("DESCONTOS"), QStringLiteral("Desc."), 70);
    DBGrid2->AddColumn(QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido"), 90);
    DBGrid2->OnHeaderClick = [this](TGridViewColumn& coluna) {
        // There is nothing to sort while no settlement is current, as after a search without rows.
        if (m_detalhe != nullptr)
            ordenaPorCampo(*m_detalhe, coluna.BoundFieldName());
    };
    DBGrid2->OnDblClick = [this] {
        // The double click obeys the button's state, so a row whose kind forbids changes cannot be
        // opened this way either.
        if (b_modifica->isEnabled() && b_modifica->isVisible())
            b_modificaClick();
    };

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Período"), this));
    filtros->addWidget(DataInicial);
    filtros->addWidget(new QLabel(QStringLiteral("a"), this));
    filtros->addWidget(DataFinal);
    filtros->addSpacing(12);
    filtros->addWidget(new QLabel(QStringLiteral("Tipo Baixa"), this));
    filtros->addWidget(DBLookupComboBox3);
    filtros->addWidget(SpeedButton1);
    filtros->addStretch();
    filtros->addWidget(b_cancelar);
    filtros->addWidget(b_modifica);
    filtros->addWidget(B_Imprime);
    auto* totais = new QHBoxLayout;
    totais->addStretch();
    totais->addWidget(new QLabel(QStringLiteral("Quantidade"), this));
    totais->addWidget(Label_Quantidade);
    totais->addSpacing(12);
    totais->addWidget(new QLabel(QStringLiteral("Valor Total"), this));
    totais->addWidget(Label_Valor_Total);
    auto* titulos = new QHBoxLayout;
    titulos->addWidget(new QLabel(QStringLiteral("Títulos da baixa"), this));
    titulos->addStretch();
    titulos->addWidget(SpeedButton2);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->addLayout(filtros);
    l->addWidget(DBGrid1, 3);
    l->addLayout(totais);
    l->addLayout(titulos);
    l->addWidget(DBGrid2, 2);

    // These wait for a search with rows. The print button is left out because its visibility, not
    // its enabled state, follows the kind of settlement.
    for (QToolButton* b : {b_cancelar, b_modifica, SpeedButton2})
        b->setEnabled(false);
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ConnectHandler(b_cancelar, &QToolButton::clicked, this, [this] { b_cancelarClick(); });
    ConnectHandler(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ConnectHandler(b_modifica, &QToolButton::clicked, this, [this] { b_modificaClick(); });
    ConnectHandler(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
}

// May run each time the tab is shown: the dates are copied just while both are empty, the types
// are loaded once, and an open list is not searched again. A period typed here therefore survives
// a return to the tab.
void TitulosLiquidados::Ativa()
{
    if (DataInicial->IsNull() && DataFinal->IsNull()
        && Tela.ComboBox1->currentIndex() == TF_Recebimento_Titulo::Periodo) {
        DataInicial->SetValue(Tela.DataInicial->Value());
        DataFinal->SetValue(Tela.DataFinal->Value());
    }
    if (!Q_Tipo_Baixa.Active()) {
        Q_Tipo_Baixa.Open();
        DBLookupComboBox3->clear();
        for (Q_Tipo_Baixa.First(); !Q_Tipo_Baixa.Eof(); Q_Tipo_Baixa.Next()) {
            const int codigo = Q_Tipo_Baixa.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).AsInteger();
            const QString descricao = Q_Tipo_Baixa.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            // The code travels as the item's data, which the search reads back; the text is for
            // display, so type 5 described as "Caixa" shows as "Caixa (5)".
            DBLookupComboBox3->addItem(codigo == 0 ? descricao : descricao + QStringLiteral(" (%1)").arg(codigo), codigo);
        }
        // findData returns -1 when there is no match; max turns that into the first entry.
        DBLookupComboBox3->setCurrentIndex(std::max(0, DBLookupComboBox3->findData(0)));
    }
    // Both dates are tested first so that merely showing the tab does not set off the search's
    // request for a missing day.
    if (!Q_Baixa.Active() && !DataInicial->IsNull() && !DataFinal->IsNull())
        SpeedButton1Click();
}

// A period not given is asked for, never searched as none.
void TitulosLiquidados::SpeedButton1Click()
{
    // Both days are obtained before the list is closed, so a search that stops here leaves the
    // previous list standing.
    const TDateTime inicial = DiaInformado(*DataInicial, QStringLiteral("Período (Data Inicial)"));
    const TDateTime final = DiaInformado(*DataFinal, QStringLiteral("Período (Data Final)"));
    Q_Baixa.Close();
    Q_Baixa.ParamByName(QStringLiteral("data_inicial")).SetAsDateTime(inicial);
    Q_Baixa.ParamByName(QStringLiteral("data_final")).SetAsDateTime(final);
    Q_Baixa.ParamByName(QStringLiteral("empresa")).SetAsInteger(EmpresaEscolhida(*Tela.DBLookupComboBox2));
    Q_Baixa.ParamByName(QStringLiteral("local")).SetAsInteger(Tela.EmpresaTrabalho());
    // With no current entry the data is an invalid QVariant, which converts to 0 and so means all
    // types.
    Q_Baixa.ParamByName(QStringLiteral("tipo_baixa")).SetAsInteger(DBLookupComboBox3->currentData().toInt());
    Q_Baixa.Open();
}

void TitulosLiquidados::Q_BaixaAfterOpen()
{
    for (const char* c : {"VALOR", "VALOR_TOTAL"})
        Q_Baixa.SetDisplayFormat(QString::fromLatin1(c), QString::fromLatin1(kMascaraValor));
    Q_Baixa.SetDisplayFormat(QStringLiteral("DATA"), QStringLiteral("dd/mm/yyyy"));
    const bool linhas = !Q_Baixa.IsEmpty();
    // The totals are columns of the row itself, so they are read without walking the list; a walk
    // would move the current row and fire the scroll handler for each step.
    Label_Quantidade->setText(linhas ? Q_Baixa.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsString()
                                     : QStringLiteral("0"));
    Label_Valor_Total->setText(
        FormatNumberMask(linhas ? Q_Baixa.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency() : Currency(),
                         QString::fromLatin1(kMascaraValor)));
    // This is the state for the list as a whole. The scroll handler narrows b_modifica by kind but
    // does not touch b_cancelar, which keeps what is set here until the next search.
    b_modifica->setEnabled(linhas);
    b_cancelar->setEnabled(linhas && Tela.permite_cancelar == 1);
    // Without rows the scroll handler returns early, so the detail of the previous search has to
    // be cleared here. Otherwise the lower grid would go on showing titles of a settlement no
    // longer listed.
    if (!linhas) {
        SpeedButton2->setEnabled(false);
        fechaDetalhes(nullptr);
        DBGrid2->SetDataSet(nullptr);
    }
}

// Keys travel as doubles, which hold whole numbers exactly up to 2 to the power 53.
double TitulosLiquidados::chave(const char* campo) { return Q_Baixa.FieldByName(QString::fromLatin1(campo)).AsFloat(); }

std::optional<TipoLiquidacao> TitulosLiquidados::TipoAtual()
{
    // Callers use the empty result as their test for a current row, so the check must come before
    // any field is read.
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty())
        return std::nullopt;
    // The four keys are matched by position, not by name, so their order here is part of the call.
    return TipoDaLiquidacao({chave("TITULO"), chave("MOVIMENTO_BANCARIO"), chave("CHEQUE_PRE"),
                             chave("SEQUENCIAL_RECEBIMENTO_FATURA")});
}

TQuery& TitulosLiquidados::detalheDo(TipoLiquidacao tipo)
{
    switch (tipo) {
    case TipoLiquidacao::Titulo:
        return Q_Recebimento_Fatura;
    case TipoLiquidacao::Movimento:
        return Q_Recebimento;
    case TipoLiquidacao::Cheque:
        return Q_Recebimento_Titulo_Cheque;
    case TipoLiquidacao::Conversao:
        break;
    }
    // Conversions arrive here by the break, and so would a kind added to the enum without a case
    // of its own.
    return Q_Recebimento_Conversao;
}

// Closes the details except the one given. With a null argument it also forgets m_detalhe;
// otherwise the pointer stays as it was, and the caller must set it to the query that was kept.
void TitulosLiquidados::fechaDetalhes(const TQuery* exceto)
{
    for (TQuery* q : {&Q_Recebimento_Fatura, &Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Conversao})
        if (q != exceto)
            q->Close();
    if (exceto == nullptr)
        m_detalhe = nullptr;
}

void TitulosLiquidados::Q_BaixaAfterScroll()
{
    const std::optional<TipoLiquidacao> tipo = TipoAtual();
    if (!tipo)
        return;
    TQuery& d = detalheDo(*tipo);
    // Pairs the detail's parameter with the list field that supplies it. They differ for a
    // conversion, whose key comes in the list's SEQUENCIAL_RECEBIMENTO_FATURA column; cancelling
    // and printing read it from there as well.
    const auto [parametro, campo] = [&]() -> std::pair<const char*, const char*> {
        switch (*tipo) {
        case TipoLiquidacao::Titulo:
            return {"SEQUENCIAL_RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA"};
        case TipoLiquidacao::Movimento:
            return {"MOVIMENTO_BANCARIO", "MOVIMENTO_BANCARIO"};
        case TipoLiquidacao::Cheque:
            return {"CHEQUE_PRE", "CHEQUE_PRE"};
        case TipoLiquidacao::Conversao:
            break;
        }
        return {"SEQUENCIAL_CONVERSAO", "SEQUENCIAL_RECEBIMENTO_FATURA"};
    }();
    // The other details are closed first, so at most one of the four is open, and m_detalhe moves
    // to the new one after it has been reopened with this row's key.
    fechaDetalhes(&d);
    ReabreQuery(d, {{QString::fromLatin1(parametro), chave(campo)}});
    m_detalhe = &d;
    DBGrid2->SetDataSet(&d);
    const BotoesLiquidacao b = BotoesDaLiquidacao(*tipo, Tela.permite_cancelar == 1);
    b_modifica->setEnabled(b.modifica);
    SpeedButton2->setEnabled(b.retiraTitulo);
    B_Imprime->setVisible(b.imprime);
}

void TitulosLiquidados::b_cancelarClick()
{
    const std::optional<TipoLiquidacao> tipo = TipoAtual();
    if (!tipo)
        return;
    if (MessageDlg(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // This start value serves both a single-title settlement and a conversion, which share the
    // column; the two other kinds replace it below.
    double chaveBaixa = chave("SEQUENCIAL_RECEBIMENTO_FATURA");
    if (*tipo == TipoLiquidacao::Movimento)
        chaveBaixa = chave("MOVIMENTO_BANCARIO");
    else if (*tipo == TipoLiquidacao::Cheque)
        chaveBaixa = chave("CHEQUE_PRE");
    if (*tipo == TipoLiquidacao::Conversao) {
        // A conversion can be undone only if none of the titles it generated stands in the way.
        // The check comes before DesfazLiquidacao, and Abort leaves the handler, so a blocked
        // conversion stays whole.
        const QStringList impedidos = TitulosGeradosImpedidos(chaveBaixa);
        if (!impedidos.isEmpty()) {
            MessageDlg(MensagemConversaoImpedida(impedidos), mtWarning, {mbOK});
            Abort();
        }
    }
    DesfazLiquidacao(*tipo, chaveBaixa, Tela.devolucao);
    // The screen's own query is read again as well as this list, since the cancellation changes
    // titles it may show. The key was copied earlier because the new search closes the row it came
    // from.
    Tela.Reativa_Sql();
    SpeedButton1Click();
}

void TitulosLiquidados::SpeedButton2Click()
{
    // An empty optional compares unequal to Movimento, so this test also covers having no current
    // row.
    if (TipoAtual() != TipoLiquidacao::Movimento || m_detalhe == nullptr || m_detalhe->IsEmpty())
        return;
    // These are copied before the search below closes Q_Baixa; Locate needs the movement and the
    // type afterwards to find the row again.
    const double movimento = chave("MOVIMENTO_BANCARIO");
    const double titulo = m_detalhe->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
    const int tipoBaixa = Q_Baixa.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).AsInteger();
    const bool semTitulos = RetiraTituloMovimento(movimento, titulo, Tela.devolucao);
    // The settled list follows: the movement gone, or its new value on its
    // row, which stays current.
    SpeedButton1Click();
    if (!semTitulos)
        Q_Baixa.Locate(QStringLiteral("MOVIMENTO_BANCARIO;CODIGO_TIPO_BAIXA"), {movimento, tipoBaixa});
    Tela.Reativa_Sql();
}

// Changes the accounts of a receipt already written. It identifies the receipt by its detail row,
// loads it through the screen's work-row query, and lets the value dialog edit it there as if it
// were a work row.
void TitulosLiquidados::b_modificaClick()
{
    const std::optional<TipoLiquidacao> tipo = TipoAtual();
    if (!tipo || *tipo == TipoLiquidacao::Conversao || m_detalhe == nullptr || m_detalhe->IsEmpty())
        return;
    const auto campoDetalhe = [this](const char* c) { return m_detalhe->FieldByName(QString::fromLatin1(c)).AsFloat(); };
    RecebimentoLiquidado r;
    r.tipo = *tipo;
    // Each entry names a parameter of the statement chosen by SqlRecebimentoLiquidado, while r
    // carries the same keys on to the save.
    std::vector<std::pair<QString, QVariant>> chaves;
    switch (*tipo) {
    case TipoLiquidacao::Titulo:
        r.recebimentoFatura = campoDetalhe("SEQUENCIAL_RECEBIMENTO_FATURA");
        chaves = {{QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"), r.recebimentoFatura}};
        break;
    case TipoLiquidacao::Movimento:
        // One movement holds a receipt for each of its titles, so the movement's key alone would
        // not single one out; the title's key goes with it.
        r.movimento = campoDetalhe("SEQUENCIAL_MOVIMENTO_BANCARIO");
        r.titulo = campoDetalhe("SEQUENCIAL_TITULO_RECEBER");
        chaves = {{QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), r.movimento},
                  {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), r.titulo}};
        break;
    case TipoLiquidacao::Cheque:
        r.recebimentoCheque = campoDetalhe("ID_RECEBIMENTO_TITULO_CHEQUE");
        chaves = {{QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE"), r.recebimentoCheque}};
        break;
    // Conversions have already returned above; the case keeps the switch complete over the enum.
    case TipoLiquidacao::Conversao:
        return;
    }
    TQuery& w = Tela.Q_Recebimento_Titulo;
    // Must stand before the text is replaced and before the dialog is declared. Locals are
    // destroyed in reverse order, so the dialog is gone before the query is closed and gets its
    // old statement back, also on the early return below or when an error passes through.
    const LinhaTrabalhoEmprestada emprestada(w);
    w.Close();
    w.SQL.SetText(SqlRecebimentoLiquidado(*tipo));
    ReabreQuery(w, chaves);
    if (w.IsEmpty())
        return;
    TF_Recebimento_Titulo_Banco_Detalhe detalhe(Tela, &Tela);
    detalhe.SoContas = true;
    // Saving goes to the settled receipt identified by r. The lambda holds r by reference, which
    // is valid because the dialog is a local declared after it and cannot outlive it.
    detalhe.GravaRecebimento = [&r, this](const ValoresRecebimento& v) {
        GravaContasRecebimento(r, v, Tela.EmpresaTrabalho());
    };
    detalhe.Abre();
}

void TitulosLiquidados::B_ImprimeClick()
{
    // Promissory notes are printed just for the titles a conversion made, so other kinds have
    // nothing to offer here.
    if (TipoAtual() != TipoLiquidacao::Conversao)
        return;
    TQuery destinos(Q_Baixa.Database());
    destinos.SQL.SetText(QStringLiteral("select i.sequencial_titulo_destino sequencial from zelva_fin.item_conversao_receber i "
                                        " where i.sequencial_conversao = :sequencial_conversao "));
    destinos.ParamByName(QStringLiteral("sequencial_conversao")).SetAsFloat(chave("SEQUENCIAL_RECEBIMENTO_FATURA"));
    destinos.Open();
    std::vector<double> titulos;
    // GravaConversao writes origins and destinations as separate items, and an origin's item has
    // no destination. Two titles converted into three give five items, of which the three with a
    // destination are kept.
    for (; !destinos.Eof(); destinos.Next())
        if (!destinos.Fields(0).IsNull())
            titulos.push_back(destinos.Fields(0).AsFloat());
    TF_RRelatorioNotaPromissoria notas;
    notas.AbreTitulos(titulos);
    notas.Preview();
}

}  // namespace zelva
