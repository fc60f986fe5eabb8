/*
 * Edits one field row of a bar-code type and checks its column name against the database
 * catalogue. The controls are bound to the type editor's data source, so changes land in that
 * editor's current row and the editor must outlive this form. A column name is typed or picked
 * from a search of the same catalogue table; leaving the field checks it and, on a new row, offers
 * it as the description.
 */
#include "banking/U_Config_Boleto.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "banking/BancoRegras.h"
#include "banking/DemonstracaoBanco.h"
#include "banking/U_TipoCodBar.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

bool EhCampoDaModalidade(const QString& nome)
{
    // Tested before anything is sent, so a malformed name costs no query.
    if (!EhNomeDeColuna(nome))
        return false;
    try {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("SELECT /*PRG# 3496*/ 1 FROM ALL_TAB_COLUMNS"));
        q.SQL.Add(QStringLiteral(" WHERE OWNER = 'ZELVA_FIN'"));
        q.SQL.Add(QStringLiteral("   AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'"));
        // An exact match, and Oracle keeps unquoted names in upper case: a column typed in lower
        // case is not found even if it exists.
        q.SQL.Add(QStringLiteral("   AND COLUMN_NAME = :COLUMN_NAME"));
        q.ParamByName(QStringLiteral("COLUMN_NAME")).SetAsString(nome);
        q.Open();
        return !q.IsEmpty();
    } catch (const std::exception&) {
        // A failed query looks the same to the caller as an unknown column: DBEdit2Exit shows the
        // invalid name message for both.
        return false;
    }
}

TF_Config_Boleto::TF_Config_Boleto(TF_TipoCodBar& tipo, QWidget* parent)
    : TF_DetailGrid2(parent),
      Tipo(tipo),
      DBEdit1(new TDBEdit(this)),
      DBEdit2(new TDBEdit(this)),
      B_Campo(new LookupButton(this, "B_Campo")),
      DBEdit3(new TDBEdit(this)),
      DBEdit4(new TDBEdit(this)),
      DBEdit5(new TDBEdit(this)),
      DBRadioGroup1(new TDBRadioGroup(this))
{
    setObjectName(QStringLiteral("F_Config_Boleto"));
    setWindowTitle(QStringLiteral("Detalhes Pagamento Eletrônico"));
    const std::pair<TDBEdit*, const char*> edits[] = {{DBEdit1, "ORDEM"}, {DBEdit2, "NOME_CAMPO"}, {DBEdit3, "DESCRICAO"},
                                                      {DBEdit4, "POSICAO"}, {DBEdit5, "TAMANHO"}};
    // Object names follow the order of the list, from DBEdit1 for ORDEM to DBEdit5 for TAMANHO, so
    // reordering the list would rename the controls.
    int i = 1;
    for (const auto& [edit, campo] : edits) {
        edit->setObjectName(QStringLiteral("DBEdit") + QString::number(i++));
        edit->SetDataSource(&tipo.DS_Config_Boleto);
        edit->SetDataField(QString::fromLatin1(campo));
    }
    DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->setTitle(QStringLiteral(" Tipo "));
    DBRadioGroup1->SetItems({QStringLiteral("Código Barra"), QStringLiteral("Linha Digitável")});
    // Same order as the items: "Código Barra" stores 0 and "Linha Digitável" stores 1.
    DBRadioGroup1->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    DBRadioGroup1->SetDataSource(&tipo.DS_Config_Boleto);
    DBRadioGroup1->SetDataField(QStringLiteral("TIPO"));
    connect(B_Campo, &QToolButton::clicked, this, [this] { B_CampoClick(); });
    DBEdit2->OnExit = [this](QObject* sender) { DBEdit2Exit(sender); };
    AtalhoPesquisa(DBEdit2, B_Campo);

    auto* campo = new QHBoxLayout;
    campo->addWidget(DBEdit2);
    campo->addWidget(B_Campo);
    auto* form = new QFormLayout;
    form->setContentsMargins(8, 8, 8, 8);
    form->addRow(QStringLiteral("Ordem"), DBEdit1);
    form->addRow(QStringLiteral("Campo"), campo);
    form->addRow(QStringLiteral("Descrição"), DBEdit3);
    form->addRow(QStringLiteral("Posição"), DBEdit4);
    form->addRow(QStringLiteral("Tamanho"), DBEdit5);
    form->addRow(QString(), DBRadioGroup1);
    // Relies on the base constructor having installed a QVBoxLayout, since the cast checks
    // nothing.
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    static_cast<QVBoxLayout*>(layout())->addStretch();
    setDesignSize(QSize(460, 300));
}

void TF_Config_Boleto::FormShow()
{
    // Set before the base show, so that the base already finds the column name, not the order, as
    // the first field.
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow();
}

void TF_Config_Boleto::DBEdit2Exit(QObject*)
{
    TQuery& campos = Tipo.Q_Config_Boleto;
    if (!campos.Active())
        return;
    const QString nome = campos.FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
    if (nome.isEmpty())
        return;
    if (!EhCampoDaModalidade(nome)) {
        MessageDlg(QStringLiteral("Nome de Campo Inválido!"), mtError, {mbOK});
        return;
    }
    TField& descricao = campos.FieldByName(QStringLiteral("DESCRICAO"));
    // The name serves as a default only. On a new row with no description, the column name is
    // copied into it; a description already typed, or a row being edited, is left alone.
    if (campos.State() == dsInsert && descricao.AsString().isEmpty())
        descricao.SetAsString(nome);
}

void TF_Config_Boleto::B_CampoClick()
{
    // Puts the user in the column field, whose exit handler does the checking; this method itself
    // only writes the name and never calls DBEdit2Exit.
    DBEdit2->setFocus();
    TF_PesquisaGlobal& pesquisa = PesquisaGlobalAberta();
    pesquisa.Query.Close();
    pesquisa.Query.SQL.Clear();
    pesquisa.Query.SQL.Add(QStringLiteral("SELECT /*PRG# 3496*/ COLUMN_NAME \"Nome do Campo\""));
    pesquisa.Query.SQL.Add(QStringLiteral("  FROM ALL_TAB_COLUMNS"));
    pesquisa.Query.SQL.Add(QStringLiteral(" WHERE OWNER = 'ZELVA_FIN'"));
    pesquisa.Query.SQL.Add(QStringLiteral("   AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'"));
    pesquisa.Query.SQL.Add(QStringLiteral(" ORDER BY COLUMN_NAME"));
    pesquisa.ResultField = 1;
    // Off because this statement has no :WordSearch parameter: the search lists all the table's
    // columns visible to the database user.
    pesquisa.WordSearch = false;
    const QVariant nome = pesquisa.Open();
    if (!nome.isValid() || nome.isNull())
        return;
    TQuery& campos = Tipo.Q_Config_Boleto;
    // A row in insert state stays so, which the default description in DBEdit2Exit depends on.
    if (campos.State() == dsBrowse)
        campos.Edit();
    campos.FieldByName(QStringLiteral("NOME_CAMPO")).SetValue(nome);
}

}  // namespace zelva

ZELVA_SCREEN(TF_Config_Boleto, {.caption = "Detalhes Pagamento Eletrônico", .openedBy = "Adiciona e Modifica do tipo de código de barras (TF_TipoCodBar)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Config_Boleto>(); })
