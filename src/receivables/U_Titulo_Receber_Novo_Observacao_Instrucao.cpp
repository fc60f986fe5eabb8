/*
 * Shows the note of an instruction in a memo bound to the caller's data source, so the text
 * follows whatever row is current there. The constructor binds the memo, and FormShow then reads
 * the same row to choose the scroll bars. The end of the file registers the screen with a
 * demonstration form that brings its own title list and editor.
 */
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "frame/forms/FormRules.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/InstrucaoTituloRegras.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace zelva {

// The data source is kept by reference, so it must outlive the form.
TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(TDataSource& instrucoes,
                                                                                         QWidget* parent)
    : TFilter(parent), DSQ_Instrucao_Titulo(instrucoes), DBMemo1(new TDBMemo(this))
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao"));
    setWindowTitle(QStringLiteral("Observação Instrução"));
    setDesignSize(QSize(480, 300));
    B_OK->setText(QStringLiteral("&Sair"));
    // With Cancel hidden, the OK button, relabelled "&Sair", is left to close the form.
    mostraBotao(B_Cancela, false);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(&instrucoes);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // The cast relies on TFilter having installed a vertical box layout.
    static_cast<QVBoxLayout*>(layout())->addWidget(DBMemo1, 1);
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow()
{
    TFilter::FormShow();
    TQuery* q = DSQ_Instrucao_Titulo.DataSet();
    // A missing, closed or empty data set gives an empty note, so the field is never read without
    // a row.
    const QString nota =
        q && q->Active() && !q->IsEmpty() ? q->FieldByName(QStringLiteral("OBSERVACAO")).AsString() : QString();
    DBMemo1->setVerticalScrollBarPolicy(ObservacaoInstrucaoRola(nota) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    DBMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace zelva

namespace {

// A separate base because bases are constructed in the order they are listed: the list and its
// editor exist before the form takes a reference to their data source, and are destroyed after it.
struct ListaDemonstracao {
    std::unique_ptr<zelva::TF_Titulo_Receber_Novo> lista = std::make_unique<zelva::TF_Titulo_Receber_Novo>();
};

// The note of the demo's later due-date extension of title 7001.
class ObservacaoDemonstracao final : private ListaDemonstracao,
                                     public zelva::TF_Titulo_Receber_Novo_Observacao_Instrucao {
public:
    ObservacaoDemonstracao()
        : TF_Titulo_Receber_Novo_Observacao_Instrucao(lista->F_Titulo_Receber_Novo_Detalhe->DSQ_Instrucao_Titulo)
    {
        zelva::TF_Titulo_Receber_Novo_Detalhe& editor = *lista->F_Titulo_Receber_Novo_Detalhe;
        // The instructions must be open and the row located before FormShow, which measures the
        // current row's note.
        editor.ReabreInstrucoes(7001);
        editor.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), {9605});
        DBMemo1->SetReadOnly(true);
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Titulo_Receber_Novo_Observacao_Instrucao,
             {.caption = "Observação Instrução",
              .openedBy = "o duplo clique numa instrução com observação do título a receber"},
             [] { return std::make_unique<ObservacaoDemonstracao>(); })
