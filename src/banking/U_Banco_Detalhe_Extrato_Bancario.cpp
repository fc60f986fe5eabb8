/*
 * Edits one history row of the bank editor: a statement text and the bank histories it maps to as
 * a credit and as a debit. The controls are bound to the editor's own data source, so the form
 * keeps no copy of the row and the bank editor must outlive it. Both codes run through the same
 * two helpers, told apart by a constant for each side. A search button puts a code in the row and
 * then calls the exit handler, which checks the code and fills in its description; a typed code
 * meets the same check when its field is left.
 */
#include "banking/U_Banco_Detalhe_Extrato_Bancario.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "banking/DemonstracaoBanco.h"
#include "banking/U_Banco_Detalhe.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Blank.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// One side of the row: its history code, the species kind it must have
// ('C' credit, 'D' debit), the description it shows and the message of a
// history of the other kind.
struct LadoHistorico {
    const char* campo;
    const char* tipo;
    const char* descricao;
    // Holds accented text, so it is converted with fromUtf8; the other three strings are plain
    // ASCII and go through fromLatin1.
    const char* mensagemTipo;
};

// With this entry the search asks for esp.tipo = 'C', and the check refuses a history whose
// species has 'D'.
constexpr LadoHistorico kCredito{"CODIGO_HISTORICO_BANCARIO", "C", "DESC_HIST_CRE",
                                 "Histórico Bancário não é do tipo 'Crédito'."};
constexpr LadoHistorico kDebito{"CODIGO_HISTORICO_BANCARIO_DEB", "D", "DESC_HIST_DEB",
                                "Histórico Bancário não é do tipo 'Débito'."};

// The history search of one side: its description and code, of the species
// kind of that side, the code given back.
void pesquisaHistorico(TQuery& historico, TDBEdit* edit, const LadoHistorico& lado)
{
    edit->setFocus();
    TF_PesquisaGlobal& pesquisa = PesquisaGlobalAberta();
    pesquisa.Query.Close();
    pesquisa.Query.SQL.Clear();
    pesquisa.Query.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ HB.DESCRICAO \"Descrição\", HB.CODIGO_HISTORICO_BANCARIO \"Código\""));
    pesquisa.Query.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.HISTORICO_BANCARIO HB, ZELVA_FIN.ESPECIE_MOVIMENTO ESP"));
    pesquisa.Query.SQL.Add(QStringLiteral(" WHERE ESP.CODIGO_ESPECIE_MOVIMENTO = HB.CODIGO_ESPECIE_MOVIMENTO"));
    pesquisa.Query.SQL.Add(QStringLiteral("   AND hb.DESCRICAO like :WordSearch"));
    pesquisa.Query.SQL.Add(QStringLiteral("   AND esp.tipo = '") + QString::fromLatin1(lado.tipo) + u'\'');
    pesquisa.Query.SQL.Add(QStringLiteral(" ORDER BY HB.DESCRICAO"));
    // Counts from 1: the second selected column, the code, is what Open gives back, while the
    // description is there for the user to choose by.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant codigo = pesquisa.Open();
    // A search that gives no code leaves the row untouched, not even put in edit state.
    if (codigo.isNull() || !codigo.isValid())
        return;
    // Only a browsing row needs Edit; a row already being inserted or edited keeps its state.
    if (historico.State() == dsBrowse)
        historico.Edit();
    historico.FieldByName(QString::fromLatin1(lado.campo)).SetValue(codigo);
}

// Leaving a history code: empty clears its description; a code of no
// history, or of a history of the other kind, is refused.
void verificaHistorico(TQuery& historico, TDBEdit* edit, const LadoHistorico& lado)
{
    // A row that is neither being inserted nor edited is left alone, so just tabbing through the
    // field runs no query and writes nothing.
    if (historico.State() != dsInsert && historico.State() != dsEdit)
        return;
    TField& descricao = historico.FieldByName(QString::fromLatin1(lado.descricao));
    const QVariant codigo = historico.FieldByName(QString::fromLatin1(lado.campo)).Value();
    if (EmBranco(codigo)) {
        descricao.Clear();
        return;
    }
    const QVariant nome = PegaValorCampo(QStringLiteral("ZELVA_FIN.historico_bancario"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QString(), codigo);
    if (!nome.isValid() || nome.isNull()) {
        MessageDlg(QStringLiteral("Histórico Bancário Inexistente."), mtInformation, {mbOK});
        edit->setFocus();
        // The steps below count on Abort not returning: it has to leave the handler, or a code
        // without a history would go on to the species check.
        Abort();
    }
    // The join finds a row only when the history's species is of this side's kind. A history of
    // kind 'D' typed in the credit field gives no row for TIPO = 'C' and is refused.
    TQuery tipo(QStringLiteral("Data_Base"));
    tipo.SQL.Add(QStringLiteral("SELECT /*PRG# 3467*/ HB.CODIGO_HISTORICO_BANCARIO"));
    tipo.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.HISTORICO_BANCARIO HB, ZELVA_FIN.ESPECIE_MOVIMENTO ESP"));
    tipo.SQL.Add(QStringLiteral(" WHERE ESP.CODIGO_ESPECIE_MOVIMENTO = HB.CODIGO_ESPECIE_MOVIMENTO"));
    tipo.SQL.Add(QStringLiteral("   AND hb.CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO"));
    tipo.SQL.Add(QStringLiteral("   AND esp.tipo = :TIPO"));
    tipo.ParamByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).SetValue(codigo);
    tipo.ParamByName(QStringLiteral("TIPO")).SetAsString(QString::fromLatin1(lado.tipo));
    tipo.Open();
    if (tipo.IsEmpty()) {
        MessageDlg(QString::fromUtf8(lado.mensagemTipo), mtInformation, {mbOK});
        edit->setFocus();
        Abort();
    }
    // Written last, so that a name is set only for a code that passed both checks.
    descricao.SetValue(nome);
}

}  // namespace

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TF_Banco_Detalhe& banco, QWidget* parent)
    : TF_DetailGrid2(parent),
      Banco(banco),
      DBEdit1(new TDBEdit(this)),
      DBEdit2(new TDBEdit(this)),
      b_banco(new LookupButton(this, "b_banco")),
      DBText_DescHistCre(new TDBText(this)),
      DBEdit3(new TDBEdit(this)),
      b_bancoDeb(new LookupButton(this, "b_bancoDeb")),
      DBText_DescHistDeb(new TDBText(this)),
      DBCheckBox1(new TDBCheckBox(this)),
      DBRadioGroup1(new TDBRadioGroup(this))
{
    setObjectName(QStringLiteral("F_Banco_Detalhe_Extrato_Bancario"));
    setWindowTitle(QStringLiteral("Banco Extrato Bancário"));
    TDataSource* historico = &banco.DS_HistConcBanco;
    const std::pair<QWidget*, const char*> nomes[] = {{DBEdit1, "DBEdit1"}, {DBEdit2, "DBEdit2"}, {DBEdit3, "DBEdit3"},
                                                       {DBText_DescHistCre, "DBText_DescHistCre"},
                                                       {DBText_DescHistDeb, "DBText_DescHistDeb"},
                                                       {DBCheckBox1, "DBCheckBox1"}, {DBRadioGroup1, "DBRadioGroup1"}};
    for (const auto& [w, nome] : nomes)
        w->setObjectName(QString::fromLatin1(nome));
    const std::pair<TDataControl*, const char*> campos[] = {
        {DBEdit1, "HISTORICO_CORRESPONDENTE"}, {DBEdit2, "CODIGO_HISTORICO_BANCARIO"},
        {DBText_DescHistCre, "DESC_HIST_CRE"}, {DBEdit3, "CODIGO_HISTORICO_BANCARIO_DEB"},
        {DBText_DescHistDeb, "DESC_HIST_DEB"}, {DBCheckBox1, "ATUALIZA_EXTRATO"},
        {DBRadioGroup1, "FORMA_BUSCA_HIST_BANCARIO"}};
    // The description texts are bound to the same row as the codes, so verificaHistorico shows a
    // name just by setting its field.
    for (const auto& [c, campo] : campos) {
        c->SetDataSource(historico);
        c->SetDataField(QString::fromLatin1(campo));
    }
    DBEdit1->CharCase = ecUpperCase;
    DBCheckBox1->setText(QStringLiteral("Atualiza Extrato"));
    DBCheckBox1->ValueChecked = QStringLiteral("1");
    DBCheckBox1->ValueUnchecked = QStringLiteral("0");
    DBRadioGroup1->setTitle(QStringLiteral("Forma Busca"));
    DBRadioGroup1->SetItems({QStringLiteral("Texto Exato"), QStringLiteral("Texto Iniciado Por")});
    // Paired by position with the items above: "Texto Exato" stores 0 and "Texto Iniciado Por"
    // stores 1.
    DBRadioGroup1->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    DBEdit2->OnExit = [this](QObject* sender) { DBEdit2Exit(sender); };
    DBEdit3->OnExit = [this](QObject* sender) { DBEdit3Exit(sender); };
    connect(b_banco, &QToolButton::clicked, this, [this] { b_bancoClick(); });
    connect(b_bancoDeb, &QToolButton::clicked, this, [this] { b_bancoDebClick(); });
    AtalhoPesquisa(DBEdit2, b_banco);
    AtalhoPesquisa(DBEdit3, b_bancoDeb);

    // Puts code, button and description on one line. The stretch of 1 gives the description the
    // width left over by the code, which is capped at 90. The form layout takes ownership of the
    // line when it is added as a row.
    const auto codigo = [](TDBEdit* edit, QToolButton* botao, TDBText* descricao) {
        auto* linha = new QHBoxLayout;
        edit->setMaximumWidth(90);
        linha->addWidget(edit);
        linha->addWidget(botao);
        linha->addWidget(descricao, 1);
        return linha;
    };
    auto* form = new QFormLayout;
    form->setContentsMargins(8, 8, 8, 8);
    form->addRow(QStringLiteral("Descrição"), DBEdit1);
    form->addRow(QStringLiteral("Histórico Bancário Crédito"), codigo(DBEdit2, b_banco, DBText_DescHistCre));
    form->addRow(QStringLiteral("Histórico Bancário Débito"), codigo(DBEdit3, b_bancoDeb, DBText_DescHistDeb));
    form->addRow(QString(), DBCheckBox1);
    form->addRow(QString(), DBRadioGroup1);
    // The cast is unchecked: the base constructor must already have installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    static_cast<QVBoxLayout*>(layout())->addStretch();
    setDesignSize(QSize(560, 300));
    FirstTabField = DBEdit1;
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow()
{
    TF_DetailGrid2::FormShow();
    // Comes after the base show, so that this focus has the last word.
    DBEdit1->setFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
    DBEdit1->setFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick()
{
    pesquisaHistorico(Banco.Q_HistConcBanco, DBEdit2, kCredito);
    // The search sets the field without checking it, so the exit handler is called here to verify
    // the code and fill in the description. It runs even when nothing was chosen, and then returns
    // at once on a browsing row.
    DBEdit2Exit(DBEdit2);
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick()
{
    pesquisaHistorico(Banco.Q_HistConcBanco, DBEdit3, kDebito);
    DBEdit3Exit(DBEdit3);
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2Exit(QObject*) { verificaHistorico(Banco.Q_HistConcBanco, DBEdit2, kCredito); }

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3Exit(QObject*) { verificaHistorico(Banco.Q_HistConcBanco, DBEdit3, kDebito); }

}  // namespace zelva

// The lambda takes no arguments, so the bank editor that the constructor needs has to come from
// NaListaDeBancos.
ZELVA_SCREEN(TF_Banco_Detalhe_Extrato_Bancario,
             {.caption = "Banco Extrato Bancário", .openedBy = "Adiciona e Modifica da aba Extrato Bancário do banco"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Banco_Detalhe_Extrato_Bancario>(); })
