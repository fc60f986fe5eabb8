/*
 * Edits one customer attachment on a query lent by the caller: the comment through a data-bound
 * memo, the file through a separate UPDATE. Attaching saves the row first, since the UPDATE finds
 * it by ID_ANEXO, then reads the chosen file, stores its bytes and name, and copies the name back
 * into the lent query so that the form shows it. The query is shared with the attachment list, so
 * its state (browse or edit) matters to both. The demonstration classes at the end build a list
 * and open this form on its row.
 */
#include "entities/customer/U_Entidade2_Cliente_Anexo_Detalhe.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "entities/customer/U_Entidade2_Cliente_Anexo.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// Either the complete contents come back or an Exception is thrown, so the caller never stores
// part of a file. An empty file is accepted: 0 bytes read equal a size of 0.
QByteArray leArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + caminho + QStringLiteral(": ") + arquivo.errorString());
    const QByteArray bytes = arquivo.readAll();
    // readAll returns whatever it got without reporting an error, so a short read shows only in
    // the count: 600 bytes from a file of 1000 throws here.
    if (bytes.size() != arquivo.size())
        throw Exception(QStringLiteral("Não foi possível ler o arquivo inteiro: ") + caminho);
    return bytes;
}

}  // namespace

// The data source and m_anexos both refer to the caller's query, which is not owned here and must
// outlive the form.
TF_Entidade2_Cliente_Anexo_Detalhe::TF_Entidade2_Cliente_Anexo_Detalhe(TQuery& anexos, QWidget* parent)
    : TF_DetailGrid5(parent), DS_Anexo(&anexos), m_anexos(anexos)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Anexo_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhe Anexo"));
    setDesignSize(QSize(520, 230));
    OpenDialog1.Filter = QStringLiteral("*.txt;;*.pdf;;*.doc;;*.xls");

    GroupBox1 = new QGroupBox(QStringLiteral("Comentário"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    DBMemo1 = new TDBMemo(GroupBox1);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(&DS_Anexo);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->MaxLength = 80;
    DBMemo1->setMaximumHeight(70);
    (new QVBoxLayout(GroupBox1))->addWidget(DBMemo1);

    DBEdit1 = new TDBEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataSource(&DS_Anexo);
    DBEdit1->SetDataField(QStringLiteral("NOME_ANEXO"));
    // The name is changed only by attaching a file, so that it stays in step with the stored
    // bytes.
    DBEdit1->SetReadOnly(true);
    setBackground(DBEdit1, menuColour());
    B_AnexarArquivo = new QPushButton(QStringLiteral("&Anexar Arquivo"), this);
    B_AnexarArquivo->setObjectName(QStringLiteral("B_AnexarArquivo"));

    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(DBEdit1, 1);
    arquivo->addWidget(B_AnexarArquivo);
    auto* campos = new QVBoxLayout;
    campos->setContentsMargins(10, 10, 10, 10);
    campos->addWidget(GroupBox1);
    campos->addLayout(arquivo);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch();
    FirstTabField = DBMemo1;

    ConnectHandler(B_AnexarArquivo, &QPushButton::clicked, this, [this] { B_AnexarArquivoClick(); });
    FormCreate();
}

// The row must exist for its file to be written into it: it is saved with
// its comment first, and stays saved whatever the file dialog answers.
void TF_Entidade2_Cliente_Anexo_Detalhe::B_AnexarArquivoClick()
{
    ExecutaOnExit();
    Grava();
    if (OpenDialog1.Execute()) {
        // Reading comes before the UPDATE is built: a file that can't be read throws while the
        // stored attachment is still untouched.
        const QByteArray bytes = leArquivo(OpenDialog1.FileName);
        const QString nome = QFileInfo(OpenDialog1.FileName).fileName();
        TQuery anexa(QStringLiteral("Data_Base"));
        anexa.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.ANEXO_CLIENTE SET ANEXO = :ANEXO, NOME_ANEXO = :NOME_ANEXO"));
        anexa.SQL.Add(QStringLiteral(" WHERE ID_ANEXO = :ID_ANEXO"));
        anexa.ParamByName(QStringLiteral("ANEXO")).SetValue(bytes);
        anexa.ParamByName(QStringLiteral("NOME_ANEXO")).SetAsString(nome);
        anexa.ParamByName(QStringLiteral("ID_ANEXO")).SetValue(m_anexos.FieldByName(QStringLiteral("ID_ANEXO")).Value());
        anexa.ExecSQL();
        // The row was saved above and may have left edit; a field can be set only in edit, so the
        // state is restored first.
        if (m_anexos.State() != dsEdit)
            m_anexos.Edit();
        // The UPDATE went past this dataset, which would otherwise go on showing the old name.
        m_anexos.FieldByName(QStringLiteral("NOME_ANEXO")).SetAsString(nome);
        return;
    }
    if (m_anexos.State() != dsEdit)
        m_anexos.Edit();
}

}  // namespace zelva

namespace {

// The detail on the first attachment of demo customer 1001, as "&Altera"
// of its list opens it.
struct ListaAnexosDemonstracao {
    zelva::TF_Entidade2_Cliente_Anexo lista{QVariant(1001)};
    ListaAnexosDemonstracao() { lista.FormShow(); }
};

// The list base stands first so that it is built before the detail takes its MainTable, and
// destroyed after the detail.
class AnexoDemonstracao final : private ListaAnexosDemonstracao, public zelva::TF_Entidade2_Cliente_Anexo_Detalhe {
public:
    AnexoDemonstracao() : TF_Entidade2_Cliente_Anexo_Detalhe(lista.MainTable) { lista.MainTable.Edit(); }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Cliente_Anexo_Detalhe,
             {.caption = "Detalhe Anexo", .openedBy = "\"&Novo\" e \"&Altera\" dos anexos do cliente (TF_Entidade2_Cliente_Anexo)"},
             [] { return std::make_unique<AnexoDemonstracao>(); })
