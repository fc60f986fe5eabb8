/*
 * Builds the form for one follow-up note and ties its date box to a check box. The text and the
 * date are bound to the comments data source passed in, so edits go to that source's current
 * record and the form keeps no copy. FormShow derives the check mark from the record, and the
 * click handler turns the mark into the date's enabled state. A demo subclass at the end supplies
 * a live record for the registered screen.
 */
#include "receivables/U_Acompanhamento_Titulo_Receber.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace zelva {

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(TDataSource& comentarios, QWidget* parent)
    : TF_DetailGrid5(parent),
      Ds_Comentario(comentarios),
      DBRichEdit1(new TDBMemo(this)),
      cbProxAcompanhamento(new QCheckBox(QStringLiteral("Próximo Acompanhamento em"), this)),
      DBEDATA_PROX_OCORRENCIA(new DateEdit(this))
{
    setObjectName(QStringLiteral("F_Acompanhamento_Titulo_Receber"));
    setWindowTitle(QStringLiteral("Acompanhamento de Cobrança"));
    setDesignSize(QSize(560, 360));
    DBRichEdit1->setObjectName(QStringLiteral("DBRichEdit1"));
    DBRichEdit1->SetDataSource(&comentarios);
    DBRichEdit1->SetDataField(QStringLiteral("COMENTARIO"));
    cbProxAcompanhamento->setObjectName(QStringLiteral("cbProxAcompanhamento"));
    DBEDATA_PROX_OCORRENCIA->setObjectName(QStringLiteral("DBEDATA_PROX_OCORRENCIA"));
    DBEDATA_PROX_OCORRENCIA->SetDataSource(&comentarios);
    DBEDATA_PROX_OCORRENCIA->SetDataField(QStringLiteral("DATA_PROX_OCORRENCIA"));
    auto* campos = new QFormLayout;
    campos->setContentsMargins(8, 8, 8, 8);
    campos->addRow(QStringLiteral("Comentários"), DBRichEdit1);
    campos->addRow(cbProxAcompanhamento, DBEDATA_PROX_OCORRENCIA);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos, 1);
    // The clicked signal comes only from the user; setChecked in code does not raise it, so
    // FormShow has to call the handler itself.
    ConnectHandler(cbProxAcompanhamento, &QCheckBox::clicked, this, [this] { cbProxAcompanhamentoClick(); });
    FormCreate();
    FirstTabField = DBRichEdit1;
}

void TF_Acompanhamento_Titulo_Receber::FormShow()
{
    TF_DetailGrid5::FormShow();
    TQuery* comentarios = Ds_Comentario.DataSet();
    // A missing or closed dataset counts as no date and leaves the box clear; the checks run in
    // this order so that FieldByName is reached only on an open dataset.
    cbProxAcompanhamento->setChecked(
        comentarios && comentarios->Active()
        && !comentarios->FieldByName(QStringLiteral("DATA_PROX_OCORRENCIA")).IsNull());
    cbProxAcompanhamentoClick();
}

void TF_Acompanhamento_Titulo_Receber::cbProxAcompanhamentoClick()
{
    const bool marcado = cbProxAcompanhamento->isChecked();
    // Only the control's access changes here; the field's value is not touched.
    LiberaControle(DBEDATA_PROX_OCORRENCIA, marcado);
}

}  // namespace zelva

namespace {

// The demo's follow-up note of title 8201, as "Modifica" opens it: the list
// (and its editor, whose comments the form shows) lives as long as it.
struct ListaDemonstracao {
    std::unique_ptr<zelva::TF_Titulo_Receber_Novo> lista = std::make_unique<zelva::TF_Titulo_Receber_Novo>();
};

// The list holder is the first base, so it is built before the form takes a reference to its
// editor's data source and destroyed after the form is gone.
class AcompanhamentoDemonstracao final : private ListaDemonstracao, public zelva::TF_Acompanhamento_Titulo_Receber {
public:
    AcompanhamentoDemonstracao() : TF_Acompanhamento_Titulo_Receber(lista->F_Titulo_Receber_Novo_Detalhe->Ds_Comentario)
    {
        zelva::TF_Titulo_Receber_Novo_Detalhe& editor = *lista->F_Titulo_Receber_Novo_Detalhe;
        editor.ReabreComentarios(8201);
        editor.Q_Comentario.Locate(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), {8201});
        editor.Q_Comentario.Edit();
        // Runs once the note is located and in edit mode, because the check mark is read from the
        // current record.
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Acompanhamento_Titulo_Receber,
             {.caption = "Acompanhamento de Cobrança",
              .openedBy = "os botões \"Adiciona\" e \"Modifica\" da aba \"Comentários\" do título a receber"},
             [] { return std::make_unique<AcompanhamentoDemonstracao>(); })
