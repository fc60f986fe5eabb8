/*
 * Builds the detail dialog for one price-table type, with its controls bound through the list
 * form's data source, so edits go to the list's current row and the dialog holds no copy of it.
 * The constructor creates and lays out the controls, then runs FormCreate; FormShow follows when
 * the dialog appears. The demo classes at the end supply an opened list so that the screen can be
 * registered and shown by itself.
 */
#include "entities/customer/U_Tipo_Tabela_Detalhe.h"

#include <memory>

#include <QFormLayout>
#include <QVBoxLayout>

#include "entities/customer/U_Tipo_Tabela.h"
#include "entities/registry/ControlesEntidade.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// Sets the two stored values explicitly so that ticking writes "1" and unticking writes "0", the
// form in which the flag columns are kept.
TDBCheckBox* marca(QWidget* pai, const char* nome, TDataSource* fonte, const char* coluna, const QString& legenda)
{
    auto* c = criaCampo<TDBCheckBox>(pai, nome, fonte, coluna);
    c->setText(legenda);
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    return c;
}

}  // namespace

// The controls keep the address of the list's data source and Lista keeps a reference, so the list
// form must outlive this dialog.
TF_Tipo_Tabela_Detalhe::TF_Tipo_Tabela_Detalhe(TF_Tipo_Tabela& lista, QWidget* parent)
    : TF_DetailGrid2(parent), Lista(lista),
      DBText1(criaCampo<TDBText>(this, "DBText1", &lista.DS_Tipo_Tabela, "ID_TIPO_TABELA")),
      DBEdit1(criaCampo<TDBEdit>(this, "DBEdit1", &lista.DS_Tipo_Tabela, "DESCRICAO")),
      DBCheckBox1(marca(this, "DBCheckBox1", &lista.DS_Tipo_Tabela, "NECESSITA_APROVACAO",
                        QStringLiteral("Necessita Aprovação"))),
      DBCheckBox2(marca(this, "DBCheckBox2", &lista.DS_Tipo_Tabela, "PERMITIR_ALTERAR_PRECO",
                        QStringLiteral("Desabilitar Visualização do Preço de Tabela na Digitação do Pedido"))),
      DBCheckBox3(marca(this, "DBCheckBox3", &lista.DS_Tipo_Tabela, "TABELA_CUSTO", QStringLiteral("Tabela de Custo"))),
      DBCheckBox4(marca(this, "DBCheckBox4", &lista.DS_Tipo_Tabela, "CAMPANHA_VENDA", QStringLiteral("Campanha Venda"))),
      DBCheckBox5(marca(this, "DBCheckBox5", &lista.DS_Tipo_Tabela, "TABELA_VENDA", QStringLiteral("Tabela de Venda")))
{
    setObjectName(QStringLiteral("F_Tipo_Tabela_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Tipo Tabela"));
    DBText1->setMinimumWidth(80);
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Código"), DBText1);
    campos->addRow(QStringLiteral("Descrição"), DBEdit1);
    campos->addRow(QString(), DBCheckBox1);
    campos->addRow(QString(), DBCheckBox2);
    campos->addRow(QString(), DBCheckBox3);
    campos->addRow(QString(), DBCheckBox4);
    campos->addRow(QString(), DBCheckBox5);
    // The cast is unchecked: it relies on the base form having installed a QVBoxLayout before this
    // constructor body runs.
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(560, 260));
    FirstTabField = DBEdit1;
    // Runs last, once the controls exist, are laid out and FirstTabField points to one of them.
    FormCreate();
}

void TF_Tipo_Tabela_Detalhe::FormShow()
{
    // Set before the base FormShow runs, so the base finds the description as the first field; the
    // code above it is display text.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
}

namespace {

// The demo list behind the dialog, which binds to the list's row and never
// stands alone: open on the first type.
class ListaTipoTabelaDemonstracao {
protected:
    ListaTipoTabelaDemonstracao() : m_lista(std::make_unique<TF_Tipo_Tabela>()) { m_lista->Q_Tipo_Tabela.Open(); }
    std::unique_ptr<TF_Tipo_Tabela> m_lista;
};

// The list holder is the first base because bases are built in declaration order: m_lista must
// exist and be open before the dialog base binds to it. Destruction runs in reverse, so the dialog
// goes before its list.
class DetalheTipoTabelaDemonstracao final : private ListaTipoTabelaDemonstracao, public TF_Tipo_Tabela_Detalhe {
public:
    DetalheTipoTabelaDemonstracao() : TF_Tipo_Tabela_Detalhe(*m_lista) { FormShow(); }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Tipo_Tabela_Detalhe,
             {.caption = "Detalhes Tipo Tabela", .openedBy = "\"Novo\", \"Altera\" e \"Exclui\" da lista de tipos de tabela"},
             [] { return std::make_unique<zelva::DetalheTipoTabelaDemonstracao>(); })
