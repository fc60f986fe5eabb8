/*
 * Lets the user give a key by hand for one rejected RPS and marks its record in the document
 * server's database as sent. The screen factory puts the RPS number into the form, btnOKClick
 * passes both texts through recusaChaveNFSe, and only an empty answer leads on to the update. A
 * refusal is shown and leaves the form open for correction.
 */
#include "edoc/server/U_eDocSetaChaveNFSe.h"

#include <QPushButton>
#include <QRegularExpression>

#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/database/SessionRights.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

using forms::Kind;

// The connection to the document server's own database, when the
// installation gives one.
const QString kBaseManager = QStringLiteral("Manager_eDoc");

// clang-format off
const forms::FormDeclaration kSetaChaveNFSe{
    .name = "F_eDocSetaChaveNFSe",
    .caption = "Informe Chave NFSe",
    .controls = {
        {.name = "edNFSe", .kind = Kind::Edit, .row = 0, .caption = "NFSe", .width = 120},
        {.name = "edChave", .kind = Kind::Edit, .row = 1, .caption = "Chave", .width = 260},
        {.name = "btnOK", .kind = Kind::Button, .row = 2, .caption = "OK", .width = 90, .pushRight = true},
        {.name = "btnCancelar", .kind = Kind::Button, .row = 2, .caption = "Cancelar", .width = 90},
    },
    .handlers = {
        {.control = "btnOK", .handler = "btnOKClick"},
        {.control = "btnCancelar", .handler = "btnCancelarClick"},
    },
};
// clang-format on

}  // namespace

// The checks run from the input to the user's rights to the connection, and the first that fails
// gives the message. Nothing is written here.
QString recusaChaveNFSe(const QString& numeroRps, const QString& chave)
{
    // The pattern covers the whole trimmed text: "ABCD1234" passes, while "ABC1234" is too short
    // and "ABCD-1234" fails on the hyphen.
    static const QRegularExpression kChave(QStringLiteral("^[A-Za-z0-9]{8,}$"));
    if (numeroRps.trimmed().isEmpty() || !kChave.match(chave.trimmed()).hasMatch())
        return QStringLiteral("Informe a chave!");
    // NVL turns a null answer into 0, so only an explicit 1 blocks changes. In that case the
    // UPDATE right is not looked up at all.
    const bool semAlteracao =
        PegaValorConsulta(QStringLiteral("SELECT NVL(ZELVA.PKG_ZELVA.GET_NO_UPDATE, 0) FROM DUAL"), {}).toInt() == 1;
    if (semAlteracao || !missingRight(QStringLiteral("Data_Base"), {{"UPDATE", "ZELVA_NFE.NOTA_FISCAL"}}).isEmpty())
        return QStringLiteral("Atenção! O usuário %1 não tem permissão para alterar documentos fiscais.")
            .arg(PegaUsuario());
    // Checked before btnOKClick builds its query on the same connection name, so an absent or
    // closed connection ends in a message and not in a failed statement.
    TDatabase* manager = TDatabase::FindDatabase(kBaseManager);
    if (!manager || !manager->Connected())
        return QStringLiteral(
            "A base de dados do Manager eDoc não está configurada nesta instalação: a chave não "
            "pode ser gravada.");
    return {};
}

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(QWidget* parent) : TF_Single_Form5(parent)
{
    // Controls and handlers are tied to the members by name, so a name changed in kSetaChaveNFSe
    // must be changed here too.
    forms::FormBuilder(kSetaChaveNFSe)
        .Build(*this, {ZELVA_MEMBER(edNFSe), ZELVA_MEMBER(edChave), ZELVA_MEMBER(btnOK), ZELVA_MEMBER(btnCancelar),
                       ZELVA_MEMBER(btnOKClick), ZELVA_MEMBER(btnCancelarClick)});
    setObjectName(QStringLiteral("TF_eDocSetaChaveNFSe"));
    // The number selects the record that OK updates, so it comes from the opener and cannot be
    // typed over.
    edNFSe->setReadOnly(true);
}

void TF_eDocSetaChaveNFSe::btnOKClick()
{
    // Trimmed here as well, because recusaChaveNFSe trims only its own copies; otherwise a key
    // with blanks around it would pass the check and be stored with them.
    const QString rps = edNFSe->text().trimmed();
    const QString chave = edChave->text().trimmed();
    if (const QString recusa = recusaChaveNFSe(rps, chave); !recusa.isEmpty()) {
        MessageDlg(recusa, mtWarning, {mbOK});
        return;
    }
    TQuery q(kBaseManager);
    q.SQL.Add(
        QStringLiteral("UPDATE TSPDNFSE SET SITUACAO = 'ENVIADA', NPROTOCOLO = :CHAVE, DTAUTORIZACAO = SYSDATE,"));
    // The condition on SITUACAO limits the update to records still rejected; one that has moved on
    // in the meantime keeps its state and protocol.
    q.SQL.Add(QStringLiteral("       NNFSE = :NUMERO WHERE NRPS = :NRPS AND SITUACAO = 'REJEITADA'"));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
    q.ParamByName(QStringLiteral("NUMERO")).SetAsString(rps);
    q.ParamByName(QStringLiteral("NRPS")).SetAsString(rps);
    q.ExecSQL();
    // Reached only when the statement raised no exception; otherwise the form is not closed here
    // and keeps the typed key.
    done(mrOk);
}

void TF_eDocSetaChaveNFSe::btnCancelarClick() { done(mrCancel); }

}  // namespace zelva::edoc

ZELVA_SCREEN(TF_eDocSetaChaveNFSe,
             {.caption = "Informe Chave NFSe",
              .openedBy = "o envio de NFS-e do Gerenciador e-Doc, para um RPS rejeitado pela prefeitura",
              .record = "o número do RPS"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 auto tela = std::make_unique<zelva::edoc::TF_eDocSetaChaveNFSe>();
                 tela->edNFSe->setText(registro);
                 return tela;
             })
