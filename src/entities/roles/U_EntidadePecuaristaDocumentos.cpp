/*
 * Lays out and drives the dialog for one document of a rancher, and attaches a PDF to it. The
 * fields are bound to the rancher form's document list, while the two combo boxes draw on lists
 * that the dialog queries itself and reloads on each showing. Attaching saves the row first, then
 * writes the file's bytes to the table by key and puts the file name in the row. The demonstration
 * classes find the rancher that owns a document, place its list on that document and open the
 * dialog in edit state.
 */
#include "entities/roles/U_EntidadePecuaristaDocumentos.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/U_Entidade2_Pecuarista.h"
#include "frame/AnexosArquivo.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using namespace forms;

// clang-format off
const FormDeclaration kDocumentosPecuarista{
    .name = "F_EntidadePecuaristaDocumentos",
    .caption = "Documentos Pecuarista",
    .datasets = {{.name = "Q_Tipo",
                  .sql = "SELECT /*PRG#7348*/ CODIGO, CODIGO || '-' || DESCRICAO DESCRICAO\n"
                         "  FROM ZELVA_PEC.V_TIPO_DOC_PECUARISTA_SMGEO ORDER BY CODIGO"},
                 {.name = "Q_Resultado",
                  .sql = "SELECT /*PRG#7348*/ CODIGO, DESCRICAO FROM ZELVA_PEC.V_RESULT_DOC_PECUARISTA_SMGEO ORDER BY DESCRICAO"}},
    .dataSources = {{.name = "DS_Tipo", .dataset = "Q_Tipo"}, {.name = "DS_Resultado", .dataset = "Q_Resultado"}},
    .controls = {{.name = "lblCodigo", .kind = Kind::Text, .row = 0, .dataSource = "dtsDocumentos",
                  .field = "ID_PECUARISTA_DOCUMENTOS", .caption = "Código", .width = 80},
                 {.name = "edtDescricao", .row = 1, .dataSource = "dtsDocumentos", .field = "DESCRICAO",
                  .caption = "Descrição", .width = 380},
                 {.name = "cbTipo", .kind = Kind::LookupComboBox, .row = 2, .dataSource = "dtsDocumentos", .field = "TIPO",
                  .caption = "Tipo", .width = 380},
                 {.name = "edtArquivo", .row = 3, .dataSource = "dtsDocumentos", .field = "NOME_ARQUIVO",
                  .caption = "Arquivo", .width = 300, .readOnly = ReadOnlyRule::Always},
                 {.name = "b_Arquivo", .kind = Kind::Button, .row = 3, .column = 1, .caption = "Anexar PDF...",
                  .hint = "Anexa o arquivo PDF do documento"},
                 {.name = "edtDataValidade", .kind = Kind::DateEdit, .row = 4, .dataSource = "dtsDocumentos",
                  .field = "DATA_VALIDADE", .caption = "Data Validade"},
                 {.name = "cbResultado", .kind = Kind::LookupComboBox, .row = 5, .dataSource = "dtsDocumentos",
                  .field = "RESULTADO", .caption = "Resultado", .width = 260},
                 {.name = "edtDataEmissao", .kind = Kind::DateEdit, .row = 6, .dataSource = "dtsDocumentos",
                  .field = "DATA_EMISSAO_CERTIDAO", .caption = "Data Emissão Certidão"}},
    .handlers = {{.control = "b_Arquivo", .event = Event::Click, .handler = "b_ArquivoClick"}},
};
// clang-format on

}  // namespace

// The steps run in order: Build creates the controls, the combo boxes then get their lists, and
// FormCreate is called after FirstTabField is set. The rancher form must outlive the dialog, which
// uses its data source and its document query.
TF_EntidadePecuaristaDocumentos::TF_EntidadePecuaristaDocumentos(TF_Entidade2_Pecuarista& pecuarista, QWidget* parent)
    : TF_DetailGrid5(parent), Pecuarista(pecuarista)
{
    FormBuilder(kDocumentosPecuarista)
        .Outside("dtsDocumentos", pecuarista.dtsDocumentos)
        .Build(*this,
               {ZELVA_MEMBER(Q_Tipo), ZELVA_MEMBER(DS_Tipo), ZELVA_MEMBER(Q_Resultado), ZELVA_MEMBER(DS_Resultado),
                ZELVA_MEMBER(lblCodigo), ZELVA_MEMBER(edtDescricao), ZELVA_MEMBER(cbTipo), ZELVA_MEMBER(edtArquivo),
                ZELVA_MEMBER(b_Arquivo), ZELVA_MEMBER(edtDataValidade), ZELVA_MEMBER(cbResultado),
                ZELVA_MEMBER(edtDataEmissao), ZELVA_MEMBER(b_ArquivoClick)});
    // The cast is unchecked and relies on the form's layout being a QVBoxLayout. The stretch takes
    // up spare height, so the rows stay together at the top.
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    // kDocumentosPecuarista binds each combo box to its column in the document, and the list side
    // is set here. CODIGO is the key and DESCRICAO the text shown; the query joins the two for
    // types, so code 3 described as "Laudo" reads "3-Laudo". Results show the plain description.
    cbTipo->SetListSource(&DS_Tipo);
    cbTipo->SetKeyField(QStringLiteral("CODIGO"));
    cbTipo->SetListField(QStringLiteral("DESCRICAO"));
    cbResultado->SetListSource(&DS_Resultado);
    cbResultado->SetKeyField(QStringLiteral("CODIGO"));
    cbResultado->SetListField(QStringLiteral("DESCRICAO"));
    FirstTabField = edtDescricao;
    setDesignSize(QSize(560, 300));
    FormCreate();
}

void TF_EntidadePecuaristaDocumentos::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Closing first makes Open run the query again, so types and results changed since the last
    // showing appear.
    Q_Tipo.Close();
    Q_Tipo.Open();
    Q_Resultado.Close();
    Q_Resultado.Open();
}

// The row is written before its file, so the file has a row to go into;
// the file is a PDF, read whole.
void TF_EntidadePecuaristaDocumentos::b_ArquivoClick()
{
    TOpenDialog dialogo;
    dialogo.Filter = QStringLiteral("Arquivos pdf (*.pdf)");
    // A cancelled dialog, a blank name, or a path that is missing or is a folder ends the click
    // here, before the document row is touched.
    if (!dialogo.Execute() || dialogo.FileName.trimmed().isEmpty() || !QFileInfo(dialogo.FileName).isFile())
        return;
    QFile arquivo(dialogo.FileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + dialogo.FileName + QStringLiteral(": ")
                        + arquivo.errorString());
    const QByteArray bytes = arquivo.readAll();
    // The stored name drops the folder: "/tmp/laudo.pdf" is kept as "laudo.pdf".
    const QString nome = QFileInfo(dialogo.FileName).fileName();
    // The type check comes before the first Post, so an exception from it leaves the row's pending
    // edits as they were.
    anexos::ExigeTipo(nome, bytes, anexos::kPdfImagens);
    TQuery& documentos = Pecuarista.Q_Documentos;
    // Pending edits are posted so that the UPDATE below finds the row by its key, even for a
    // document just added. Edit then reopens the row, since NOME_ARQUIVO is set on it further
    // down.
    if (documentos.Editing())
        documentos.Post();
    documentos.Edit();
    // The bytes go straight to the table through a query of their own, because the dialog binds no
    // control to ARQUIVO.
    TQuery grava(QStringLiteral("Data_Base"));
    grava.SQL.Add(QStringLiteral("UPDATE /*PRG#7348*/ ZELVA_PEC.PECUARISTA_DOCUMENTOS"));
    grava.SQL.Add(QStringLiteral("   SET ARQUIVO = :ARQUIVO, NOME_ARQUIVO = :NOME_ARQUIVO"));
    grava.SQL.Add(QStringLiteral(" WHERE ID_PECUARISTA_DOCUMENTOS = :CHAVE"));
    grava.ParamByName(QStringLiteral("ARQUIVO")).SetValue(bytes);
    grava.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    // The key is read after the Post above, so it is the key under which the row was saved.
    grava.ParamByName(QStringLiteral("CHAVE"))
        .SetAsFloat(documentos.FieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS")).AsFloat());
    grava.ExecSQL();
    // The name is repeated in the open row so that edtArquivo shows it. The last Edit leaves the
    // dialog in edit state, and the user can go on changing the other fields.
    documentos.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    documentos.Post();
    documentos.Edit();
}

}  // namespace zelva

namespace {

// The demo rancher that owns the document: entity 1003, or the rancher of
// the document asked for, its documents list on that document.
class PecuaristaDemonstracao {
protected:
    // codigoEntidade runs in the initialiser, so a bad key throws before the rancher form is
    // built.
    explicit PecuaristaDemonstracao(const QString& registro)
        : m_pecuarista(
            std::make_unique<zelva::NoDetalheDemonstracao<zelva::TF_Entidade2_Pecuarista>>(codigoEntidade(registro)))
    {
        // The rancher form is shown before Locate searches its document list. An empty registro
        // skips the search and keeps the row the list is on.
        m_pecuarista->FormShow();
        if (!registro.isEmpty()
            && !m_pecuarista->Q_Documentos.Locate(QStringLiteral("ID_PECUARISTA_DOCUMENTOS"), {registro.toDouble()}))
            throw zelva::Exception(QStringLiteral("Documento de pecuarista não encontrado: ") + registro);
    }
    std::unique_ptr<zelva::NoDetalheDemonstracao<zelva::TF_Entidade2_Pecuarista>> m_pecuarista;

private:
    // Turns a document key into the code of the entity that owns it. "abc", "0" and "-5" are
    // refused as invalid, while a well-formed key with no match is reported as not found.
    static int codigoEntidade(const QString& registro)
    {
        if (registro.isEmpty())
            return 1003;
        bool numero = false;
        const double chave = registro.toDouble(&numero);
        if (!numero || chave <= 0)
            throw zelva::Exception(QStringLiteral("Documento de pecuarista inválido: ") + registro);
        // The join goes from document to rancher to entity, and a break in that chain gives no
        // code.
        const QVariant codigo = zelva::PegaValorConsulta(
            QStringLiteral("SELECT E.CODIGO_ENTIDADE FROM ZELVA_PEC.PECUARISTA_DOCUMENTOS D, ZELVA_PEC.PECUARISTA P,"
                           " ZELVA_VEN.ENTIDADE E WHERE P.ID_PECUARISTA = D.ID_PECUARISTA"
                           " AND E.ID_ENTIDADE = P.ID_ENTIDADE AND D.ID_PECUARISTA_DOCUMENTOS = :CHAVE"),
            {{QStringLiteral("CHAVE"), chave}});
        if (!codigo.isValid() || codigo.isNull())
            throw zelva::Exception(QStringLiteral("Documento de pecuarista não encontrado: ") + registro);
        return codigo.toInt();
    }
};

// The dialog on that document, as "Altera Item" opens it.
class DocumentoDemonstracao final : private PecuaristaDemonstracao, public zelva::TF_EntidadePecuaristaDocumentos {
public:
    // The rancher base is listed first, so *m_pecuarista is already built when the dialog binds to
    // it.
    explicit DocumentoDemonstracao(const QString& registro)
        : PecuaristaDemonstracao(registro), TF_EntidadePecuaristaDocumentos(*m_pecuarista)
    {
        // MainTable is set and put in edit state before FormShow, so the dialog comes up on a row
        // that can be changed.
        MainTable = &m_pecuarista->Q_Documentos;
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_EntidadePecuaristaDocumentos,
             {.caption = "Documentos Pecuarista",
              .openedBy = "os botões \"Incluir arquivo\" e \"Altera Item\" dos documentos do pecuarista",
              .record = "a chave do documento; sem ela, o primeiro documento do pecuarista 1003"},
             [](const QString& registro) { return std::make_unique<DocumentoDemonstracao>(registro); })
