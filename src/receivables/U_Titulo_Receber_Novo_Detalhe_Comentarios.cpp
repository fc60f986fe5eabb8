// The title editor's comments tab: the collection follow-up notes of the
// title, newest first, entered in the follow-up form, changed only by
// their creator and deleted as the sales parameters allow.
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "receivables/AbasTituloRegras.h"
#include "receivables/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace zelva {

void TF_Titulo_Receber_Novo_Detalhe::defineConsultasComentario()
{
    Q_Comentario.SQL.SetText(QStringLiteral(
        "/*PRG #4050*/ SELECT C.DATA_OCORRENCIA, SUBSTR(C.COMENTARIO, 1, 200) COMENTARIO_GRID, C.COMENTARIO,\n"
        "       C.DATA_PROX_OCORRENCIA, C.USUARIO, C.ID_COMENTARIO_TITULO_RECEBER, C.SEQUENCIAL_TITULO_RECEBER,\n"
        "       C.ID_OCORRENCIA_TITULO_RECEBER, C.SEQUENCIAL_CHEQUE_PRE\n"
        "  FROM ZELVA_FIN.COMENTARIO_TITULO_RECEBER C\n"
        " WHERE C.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
        " ORDER BY C.DATA_OCORRENCIA DESC, C.ID_COMENTARIO_TITULO_RECEBER DESC"));
    Q_Comentario.CachedUpdates = true;
    Q_Comentario.UpdateObject = &Upd_Comentario;
    Upd_Comentario.InsertSQL.SetText(QStringLiteral(
        "/*PRG #4050*/ INSERT INTO ZELVA_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER,\n"
        "  SEQUENCIAL_TITULO_RECEBER, DATA_OCORRENCIA, COMENTARIO, DATA_PROX_OCORRENCIA, USUARIO,\n"
        "  ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE)\n"
        "VALUES (:ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :DATA_OCORRENCIA, :COMENTARIO,\n"
        "  :DATA_PROX_OCORRENCIA, :USUARIO, :ID_OCORRENCIA_TITULO_RECEBER, :SEQUENCIAL_CHEQUE_PRE)"));
    Upd_Comentario.ModifySQL.SetText(QStringLiteral(
        "/*PRG #4050*/ UPDATE ZELVA_FIN.COMENTARIO_TITULO_RECEBER\n"
        "   SET SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER, DATA_OCORRENCIA = :DATA_OCORRENCIA,\n"
        "       COMENTARIO = :COMENTARIO, DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA, USUARIO = :USUARIO,\n"
        "       ID_OCORRENCIA_TITULO_RECEBER = :ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE\n"
        " WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER"));
    Upd_Comentario.DeleteSQL.SetText(QStringLiteral(
        "/*PRG #4050*/ DELETE FROM ZELVA_FIN.COMENTARIO_TITULO_RECEBER\n"
        " WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER"));
    Q_Comentario.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
        q.FieldByName(QStringLiteral("DATA_OCORRENCIA")).SetAsDateTime(Now());
        q.FieldByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
        q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(campo("CHAVE").Value());
    };
    QParametroVenda.SQL.SetText(QStringLiteral(
        "/*PRG #4050*/ SELECT P.BO_PERMITE_USUARIO_EXCLUIR, P.BO_PERMITE_OUTROS_EXCLUIR, U.USUARIO\n"
        "  FROM ZELVA_VEN.PARAMETROS P\n"
        "  LEFT JOIN ZELVA_VEN.PARAMETROS_USUARIO_COBRANCA U\n"
        "    ON U.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND U.USUARIO = :USUARIO\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
}

QWidget* TF_Titulo_Receber_Novo_Detalhe::montaComentarios()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet6"));
    DBGrid4 = criaGrade(tab, "DBGrid4", &Ds_Comentario,
                        {{"DATA_OCORRENCIA", "Data", 110},
                         {"COMENTARIO_GRID", "Comentário", 360},
                         {"DATA_PROX_OCORRENCIA", "Próx. Acompanhamento", 130},
                         {"USUARIO", "Usuário", 90}});
    DBGrid4->setToolTip(QStringLiteral("Duplo clique para visualizar o comentário"));
    DBGrid4->OnDblClick = [this] { RunGuarded([this] { DBGrid4DblClick(); }); };
    const auto botao = [tab](const char* nome, const char* caption) {
        auto* b = new QToolButton(tab);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(caption));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    b_add_adiciona = botao("b_add_adiciona", "Adiciona");
    b_Mod_Comentario = botao("b_Mod_Comentario", "Modifica");
    b_Del_comentario = botao("b_Del_comentario", "Exclui");
    b_Del_comentario->setToolTip(
        QStringLiteral("A exclusão só será possível caso os paramêtros de venda estejam configurados."));
    ConnectHandler(b_add_adiciona, &QToolButton::clicked, this, [this] { b_add_adicionaClick(); });
    ConnectHandler(b_Mod_Comentario, &QToolButton::clicked, this, [this] { b_Mod_ComentarioClick(); });
    ConnectHandler(b_Del_comentario, &QToolButton::clicked, this, [this] { b_exclui_comentarioClick(); });
    auto* botoes = new QVBoxLayout;
    for (QToolButton* b : {b_add_adiciona, b_Mod_Comentario, b_Del_comentario})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* corpo = new QHBoxLayout(tab);
    corpo->addWidget(DBGrid4, 1);
    corpo->addLayout(botoes);
    return tab;
}

void TF_Titulo_Receber_Novo_Detalhe::ReabreComentarios(const QVariant& chave)
{
    ReabreQuery(Q_Comentario, {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave}});
}

TF_Acompanhamento_Titulo_Receber& TF_Titulo_Receber_Novo_Detalhe::acompanhamento()
{
    if (!F_Acompanhamento_Titulo_Receber)
        F_Acompanhamento_Titulo_Receber = new TF_Acompanhamento_Titulo_Receber(Ds_Comentario, this);
    return *F_Acompanhamento_Titulo_Receber;
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_adicionaClick()
{
    if (!Q_Comentario.Active())
        ReabreComentarios(campo("CHAVE").Value());
    acompanhamento().NovoRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::b_Mod_ComentarioClick()
{
    if (!Q_Comentario.Active() || Q_Comentario.IsEmpty())
        return;
    if (Q_Comentario.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed().compare(PegaUsuario().trimmed(),
                                                                                           Qt::CaseInsensitive)
        != 0) {
        MessageBox(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"),
                   QStringLiteral("Mensagem do Sistema"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    acompanhamento().AlteraRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid4DblClick()
{
    if (Q_Comentario.Active() && !Q_Comentario.IsEmpty())
        b_Mod_Comentario->click();
}

void TF_Titulo_Receber_Novo_Detalhe::b_exclui_comentarioClick()
{
    if (!Q_Comentario.Active() || Q_Comentario.IsEmpty())
        return;
    const QString usuario = PegaUsuario();
    ReabreQuery(QParametroVenda,
                {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").Value()}, {QStringLiteral("USUARIO"), usuario}});
    const auto parametro = [this](const char* coluna) {
        return !QParametroVenda.IsEmpty() && QParametroVenda.FieldByName(QString::fromLatin1(coluna)).AsInteger() == 1;
    };
    ExclusaoComentario exclusao;
    exclusao.permiteUsuario = parametro("BO_PERMITE_USUARIO_EXCLUIR");
    exclusao.permiteOutros = parametro("BO_PERMITE_OUTROS_EXCLUIR");
    exclusao.doProprioUsuario =
        Q_Comentario.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed().compare(usuario.trimmed(), Qt::CaseInsensitive) == 0;
    exclusao.usuarioCobranca = !QParametroVenda.IsEmpty() && !QParametroVenda.FieldByName(QStringLiteral("USUARIO")).IsNull();
    if (PodeExcluirComentario(exclusao)) {
        (void)acompanhamento().ExcluiRegistro(Q_Comentario, true, mrYes);
        return;
    }
    MessageBox(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de "
                              "\"Crédito e Cobrança\" nos Parâmetros de Vendas!"),
               QStringLiteral("Mensagem do Sistema"), MB_OK | MB_ICONINFORMATION);
}

}  // namespace zelva
