/*
 * Edits one occurrence of a customer on the customer form's Q_Ocorrencia: its date, kind, history,
 * agenda date and attached file. Showing the form sets what the row allows: some fields are locked
 * for a saved "Z" row, the reason box follows the kind, and the attach button follows the file
 * name. Starting a new row runs the same steps again. Attaching saves the row, writes the file
 * with an UPDATE by the row's key, and then puts the name in the shared query. The reasons come
 * from a query of the form's own.
 */
#include "entities/customer/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "entities/customer/DemonstracaoCliente.h"
#include "frame/forms/GravacaoPropria.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Q_MotivoOcorrencia is declared before DS_MotivoOcorrencia in the class, so the query is
// constructed before the source that points to it and destroyed after it.
TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(TF_Entidade2_Cliente& cliente,
                                                                                                   QWidget* parent)
    : TF_DetailGrid2(parent), Cliente(cliente), DS_MotivoOcorrencia(&Q_MotivoOcorrencia)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"));
    setWindowTitle(QStringLiteral("Detalhes Ocorrência"));
    Q_MotivoOcorrencia.Owner = this;
    // Only the text is set here; FormShow opens the query, so building the form reads no reasons.
    Q_MotivoOcorrencia.SQL.Add(QStringLiteral("SELECT CODIGO_MOTIVO_OCORRENCIA, DESCRICAO_MOTIVO_OCORRENCIA"));
    Q_MotivoOcorrencia.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV ORDER BY DESCRICAO_MOTIVO_OCORRENCIA"));
    OpenDialog1.Filter = QStringLiteral("Texto (*.txt);;PDF (*.pdf);;Documento (*.doc);;Planilha (*.xls)");

    TDataSource* o = &cliente.DS_Ocorrencia;
    DBEdit1 = criaCampo<TDBEdit>(this, "DBEdit1", o, "DATA");
    DBEdit1->setMaximumWidth(150);
    rgTipoOcorrencia = criaCampo<TDBRadioGroup>(this, "rgTipoOcorrencia", o, "TIPO_CONSULTA");
    rgTipoOcorrencia->setTitle(QStringLiteral("Tipo Ocorrência"));
    rgTipoOcorrencia->SetItems({QStringLiteral("Serasa"), QStringLiteral("SCI"), QStringLiteral("SPC"), QStringLiteral("Sefaz"),
                                QStringLiteral("SCPC Boa Vista"), QStringLiteral("Outras")});
    // The values follow the captions by position, and two of them steer the form: "Z" (Sefaz)
    // locks a saved row in FormShow, and "B" (SCPC Boa Vista) opens the reason box. Changing
    // either letter means changing those tests.
    rgTipoOcorrencia->SetValues({QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("Z"),
                                 QStringLiteral("B"), QStringLiteral("O")});
    LkC_MotivoOcorrencia = criaCampo<TDBLookupComboBox>(this, "LkC_MotivoOcorrencia", o, "BV_MOTIVO_OCORRENCIA");
    LkC_MotivoOcorrencia->SetListSource(&DS_MotivoOcorrencia);
    LkC_MotivoOcorrencia->SetKeyField(QStringLiteral("CODIGO_MOTIVO_OCORRENCIA"));
    LkC_MotivoOcorrencia->SetListField(QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA"));
    DBMemo1 = criaCampo<TDBMemo>(this, "DBMemo1", o, "HISTORICO");
    DBEdit2 = criaCampo<TDBEdit>(this, "DBEdit2", o, "DATA_AGENDA");
    DBEdit2->setMaximumWidth(150);
    DBText1 = criaCampo<TDBText>(this, "DBText1", o, "NOME_ARQUIVO");
    DBText1->setMinimumWidth(260);
    btnArquivo = new QPushButton(QStringLiteral("&Anexar Arquivo"), this);
    btnArquivo->setObjectName(QStringLiteral("btnArquivo"));
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Data"), DBEdit1);
    campos->addRow(rgTipoOcorrencia);
    campos->addRow(QStringLiteral("Motivo Ocorrência"), LkC_MotivoOcorrencia);
    campos->addRow(QStringLiteral("Histórico"), DBMemo1);
    campos->addRow(QStringLiteral("Agenda"), DBEdit2);
    campos->addRow(QStringLiteral("Anexo"), criaLinha({DBText1, btnArquivo}));
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    setDesignSize(QSize(560, 520));

    // The clicks come from the single buttons, so each one is connected; a button left out would
    // not update the reason box.
    for (int i = 0; i < rgTipoOcorrencia->Items().size(); ++i)
        ConnectHandler(rgTipoOcorrencia->Button(i), &QAbstractButton::clicked, this, [this] { rgTipoOcorrenciaClick(); });
    ConnectHandler(btnArquivo, &QPushButton::clicked, this, [this] { btnArquivoClick(); });
    FirstTabField = DBEdit1;
}

// True for a changed row and for a new one, the two states in which there is something to save
// before moving on.
bool TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::emEdicao() const
{
    const TDataSetState estado = Cliente.Q_Ocorrencia.State();
    return estado == dsEdit || estado == dsInsert;
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::FormShow()
{
    // An occurrence the taxpayer-registry overwrite wrote ("Z") is the
    // registry's record: its date, kind and history are shown, not changed.
    TQuery& ocorrencia = Cliente.Q_Ocorrencia;
    // A row still being inserted is never locked, so "Sefaz" can be chosen for a new occurrence
    // and its text typed. Once saved and shown again, the same row has "Z" outside dsInsert and is
    // locked.
    const bool daReceita =
        ocorrencia.State() != dsInsert && ocorrencia.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString() == u"Z";
    // The flag is set both ways: when a new row follows a locked one on the same form, false opens
    // the three controls again.
    for (TDataControl* c : std::initializer_list<TDataControl*>{DBEdit1, rgTipoOcorrencia, DBMemo1})
        c->SetReadOnly(daReceita);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    // B_NovoClick shows the form again while the query is open; closing it first makes Open read
    // the reasons afresh.
    Q_MotivoOcorrencia.Close();
    Q_MotivoOcorrencia.Open();
    // No click has happened yet for the row on screen, so the handler is called directly to set
    // the reason box for its kind.
    rgTipoOcorrenciaClick();
    habilitaAnexo();
}

// The reason is SCPC Boa Vista's only.
void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::rgTipoOcorrenciaClick()
{
    // With a button chosen, its value decides: index 4 gives "B" and enables the reason, index 0
    // gives "E" and disables it. With none chosen the index is negative, which at() would not
    // accept, so the row's field is asked instead.
    const int escolhido = rgTipoOcorrencia->ItemIndex();
    const QString tipo = escolhido >= 0 ? rgTipoOcorrencia->Values().at(escolhido)
                                        : Cliente.Q_Ocorrencia.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString();
    LkC_MotivoOcorrencia->setEnabled(tipo == u"B");
}

// A file is attached once: afterwards its name stays.
void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::habilitaAnexo()
{
    // An empty name is the sign that no file is attached yet, so the name must be set in the
    // dataset before this is called.
    btnArquivo->setEnabled(Cliente.Q_Ocorrencia.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().isEmpty());
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::B_NovoClick()
{
    // The row on screen is saved before Novo starts another, so its changes are not left behind.
    if (emEdicao())
        GravaCachePropria(Cliente.Q_Ocorrencia);
    Novo();
    btnArquivo->setEnabled(true);
    // Showing again applies the locks, the reason box and the attach button to the new row instead
    // of the previous one.
    FormShow();
}

// The row is saved before the file goes in, so a file never waits on a
// row that failed; a cancelled choice leaves the row as it was.
void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::btnArquivoClick()
{
    // The method is public, so a direct call has to obey the same limit as the button: one file
    // for each occurrence.
    if (!btnArquivo->isEnabled())
        return;
    TQuery& ocorrencia = Cliente.Q_Ocorrencia;
    GravaCachePropria(ocorrencia);
    if (!OpenDialog1.Execute())
        return;
    // A file that can't be opened throws before the UPDATE, so the row keeps an empty file name
    // and the user can try again.
    QFile arquivo(OpenDialog1.FileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + OpenDialog1.FileName + QStringLiteral(": ")
                        + arquivo.errorString());
    const QByteArray conteudo = arquivo.readAll();
    const QString nome = QFileInfo(OpenDialog1.FileName).fileName();
    TQuery anexa(QStringLiteral("Data_Base"));
    anexa.SQL.Add(QStringLiteral("UPDATE /*PRG#4377*/ ZELVA_FIN.OCORRENCIA_CLIENTE"));
    anexa.SQL.Add(QStringLiteral("   SET ARQUIVO = :ARQUIVO, NOME_ARQUIVO = :NOME_ARQUIVO, ARQUIVO_OCORRENCIA = :ARQUIVO_OCORRENCIA"));
    anexa.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :SEQUENCIAL_OCORRENCIA_CLIENTE"));
    // The same bytes are stored twice: here as text decoded with the system's 8-bit encoding, and
    // in ARQUIVO_OCORRENCIA unconverted. For content that isn't text, such as a PDF, the second is
    // the faithful one.
    anexa.ParamByName(QStringLiteral("ARQUIVO")).SetAsString(QString::fromLocal8Bit(conteudo));
    anexa.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    anexa.ParamByName(QStringLiteral("ARQUIVO_OCORRENCIA")).SetValue(conteudo);
    anexa.ParamByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"))
        .SetValue(ocorrencia.FieldByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE")).Value());
    anexa.ExecSQL();
    // The row was saved above, so it has to return to edit before its name can be set; it stays in
    // edit afterwards.
    ocorrencia.Edit();
    ocorrencia.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    // The name is now filled, so this disables the button.
    habilitaAnexo();
}

}  // namespace zelva

namespace {

// The Serasa occurrence of demo customer 1001 with its file, as "Modifica"
// opens it.
class OcorrenciaDemonstracao final : private zelva::ClienteDemonstracao,
                                     public zelva::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia {
public:
    // The occurrence is located by its key and put in edit before FormShow, which reads the row's
    // state and kind to decide the locks.
    OcorrenciaDemonstracao() : TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(*cliente)
    {
        MainTable = &cliente->Q_Ocorrencia;
        MainTable->Locate(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"), {1});
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia,
             {.caption = "Detalhes Ocorrência", .openedBy = "os botões da lista de ocorrências do cliente"},
             [] { return std::make_unique<OcorrenciaDemonstracao>(); })
