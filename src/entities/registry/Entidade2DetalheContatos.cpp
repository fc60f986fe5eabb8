// The entity detail's phones and e-mails: the phone list of telemarketing
// mode or the three phone fields, the typed e-mail list, the number rules
// and the invoicing e-mail a new customer needs.
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ControlesEntidade.h"
#include "entities/registry/ListasEntidade.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "frame/DatabaseRoutines.h"
#include "frame/text/SqlBlocks.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva {

// Sets up the contact queries before anything opens them: their SQL, the statements that write
// their rows, and the handlers that fill a new row and check it before it is posted. gravaJa runs
// after each post and delete of both lists.
void TF_Entidade2_Detalhe::defineConsultasContatos()
{
    // The DECODE pairs come from the same list as the combo box, so the text shown and the code
    // stored agree: a description D with code C adds 'C', 'D'. Each description must have a code,
    // since the optional is dereferenced directly, and neither may hold an apostrophe, since both
    // are quoted into the SQL.
    QStringList decode;
    for (const QString& descricao : DescricoesTipoTelefone())
        decode << u'\'' + *CodigoTipoTelefone(descricao) + QStringLiteral("', '") + descricao + u'\'';
    qryTelefone.Owner = this;
    qryTelefone.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ T.ID_TELEFONE_ENTIDADE, T.ID_ENTIDADE, T.TIPO_TELEFONE,"));
    // DECODE has no default here, so a code outside the list reads as null. The cast fixes the
    // column's width at 11; a longer description would be cut and no longer match its code in
    // qryTelefoneBeforePost.
    qryTelefone.SQL.Add(QStringLiteral("       CAST(DECODE(T.TIPO_TELEFONE, ") + decode.join(QStringLiteral(", "))
                        + QStringLiteral(") AS VARCHAR2(11)) DESCRICAO_TIPO,"));
    qryTelefone.SQL.Add(QStringLiteral("       T.DDI, T.DDD, T.NUMERO_TELEFONE"));
    qryTelefone.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.TELEFONE_ENTIDADE T"));
    qryTelefone.SQL.Add(QStringLiteral(" WHERE T.ID_ENTIDADE = :ID_ENTIDADE"));
    qryTelefone.SQL.Add(QStringLiteral(" ORDER BY T.ID_TELEFONE_ENTIDADE"));
    updTelefone.InsertSQL.Add(QStringLiteral("INSERT /*PRG#4370*/ INTO ZELVA_VEN.TELEFONE_ENTIDADE (ID_TELEFONE_ENTIDADE, ID_ENTIDADE,"));
    updTelefone.InsertSQL.Add(QStringLiteral("       TIPO_TELEFONE, DDI, DDD, NUMERO_TELEFONE)"));
    updTelefone.InsertSQL.Add(QStringLiteral("VALUES (:ID_TELEFONE_ENTIDADE, :ID_ENTIDADE, :TIPO_TELEFONE, :DDI, :DDD, :NUMERO_TELEFONE)"));
    // DESCRICAO_TIPO is in no write statement: it exists only in the select, and TIPO_TELEFONE is
    // what gets stored.
    updTelefone.ModifySQL.Add(QStringLiteral("UPDATE /*PRG#4370*/ ZELVA_VEN.TELEFONE_ENTIDADE SET TIPO_TELEFONE = :TIPO_TELEFONE,"));
    updTelefone.ModifySQL.Add(QStringLiteral("       DDI = :DDI, DDD = :DDD, NUMERO_TELEFONE = :NUMERO_TELEFONE"));
    updTelefone.ModifySQL.Add(QStringLiteral(" WHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE"));
    updTelefone.DeleteSQL.Add(QStringLiteral("DELETE /*PRG#4370*/ FROM ZELVA_VEN.TELEFONE_ENTIDADE"));
    updTelefone.DeleteSQL.Add(QStringLiteral(" WHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE"));
    qryTelefone.CachedUpdates = true;
    qryTelefone.UpdateObject = &updTelefone;
    qryTelefone.OnNewRecord = [this](TQuery& q) { qryTelefoneNewRecord(q); };
    qryTelefone.BeforePost = [this](TQuery& q) { qryTelefoneBeforePost(q); };
    qryTelefone.AfterPost = gravaJa;
    qryTelefone.AfterDelete = gravaJa;

    qryTipoEmail.Owner = this;
    qryTipoEmail.SQL.Add(QStringLiteral("SELECT CODIGO, DESCRICAO FROM ZELVA_VEN.V_TIPO_EMAIL ORDER BY DESCRICAO"));
    qryEmail.Owner = this;
    qryEmail.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL"));
    qryEmail.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ENTIDADE_EMAIL"));
    qryEmail.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE = :id_entidade"));
    qryEmail.SQL.Add(QStringLiteral(" ORDER BY ID_ENTIDADE_EMAIL"));
    // DESCRICAO_TIPO is not a column of this select but a lookup: TIPO_MAIL is searched in the
    // CODIGO of qryTipoEmail, and the DESCRICAO found there is what the grid shows.
    qryEmail.AddLookupField(QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("TIPO_MAIL"), qryTipoEmail, QStringLiteral("CODIGO"),
                            QStringLiteral("DESCRICAO"));
    updEmail.InsertSQL.Add(QStringLiteral("INSERT /*PRG#4370*/ INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"));
    updEmail.InsertSQL.Add(QStringLiteral("VALUES (:ID_ENTIDADE_EMAIL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL)"));
    // The key is among the values set, so the WHERE uses OLD_ID_ENTIDADE_EMAIL and not the value
    // being written.
    updEmail.ModifySQL.Add(QStringLiteral("UPDATE /*PRG#4370*/ ZELVA_VEN.ENTIDADE_EMAIL SET ID_ENTIDADE_EMAIL = :ID_ENTIDADE_EMAIL,"));
    updEmail.ModifySQL.Add(QStringLiteral("       ID_ENTIDADE = :ID_ENTIDADE, TIPO_MAIL = :TIPO_MAIL, EMAIL = :EMAIL"));
    updEmail.ModifySQL.Add(QStringLiteral(" WHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL"));
    updEmail.DeleteSQL.Add(QStringLiteral("DELETE /*PRG#4370*/ FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL"));
    qryEmail.CachedUpdates = true;
    qryEmail.UpdateObject = &updEmail;
    qryEmail.OnNewRecord = [this](TQuery& q) { qryEmailNewRecord(q); };
    qryEmail.BeforePost = [this](TQuery& q) { qryEmailBeforePost(q); };
    qryEmail.AfterPost = gravaJa;
    qryEmail.AfterDelete = gravaJa;
}

// The grid only shows the rows; they are typed in the four fields below it, bound to the same
// dsTelefone and so to the grid's current row.
void TF_Entidade2_Detalhe::montaTelefones()
{
    tsTelefones = new QWidget(PageControl2);
    tsTelefones->setObjectName(QStringLiteral("tsTelefones"));
    grdTelefones = new TDBGrid(tsTelefones);
    grdTelefones->setObjectName(QStringLiteral("grdTelefones"));
    grdTelefones->SetDataSource(&dsTelefone);
    grdTelefones->SetReadOnly(true);
    grdTelefones->AddColumn(QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 110);
    grdTelefones->AddColumn(QStringLiteral("DDI"), QStringLiteral("DDI"), 50);
    grdTelefones->AddColumn(QStringLiteral("DDD"), QStringLiteral("DDD"), 50);
    grdTelefones->AddColumn(QStringLiteral("NUMERO_TELEFONE"), QStringLiteral("Número"), 140);
    // Bound to the description, not the code; qryTelefoneBeforePost translates it into
    // TIPO_TELEFONE on each post. The list-only style keeps the user to descriptions that have a
    // code.
    dbcbTipoTelefone = criaCampo<TDBComboBox>(tsTelefones, "dbcbTipoTelefone", &dsTelefone, "DESCRICAO_TIPO");
    dbcbTipoTelefone->SetStyle(csDropDownList);
    dbcbTipoTelefone->SetItems(DescricoesTipoTelefone());
    dbeDdi = criaCampo<TDBEdit>(tsTelefones, "dbeDdi", &dsTelefone, "DDI");
    dbeDdd = criaCampo<TDBEdit>(tsTelefones, "dbeDdd", &dsTelefone, "DDD");
    dbeNumeroTelefone = criaCampo<TDBEdit>(tsTelefones, "dbeNumeroTelefone", &dsTelefone, "NUMERO_TELEFONE");
    B_Adiciona = new QToolButton(tsTelefones);
    B_Adiciona->setObjectName(QStringLiteral("B_Adiciona"));
    B_Adiciona->setText(QStringLiteral("&Adiciona"));
    B_Adiciona->setToolTip(QStringLiteral("Inclui Itens Pedido"));
    B_Exclui = new QToolButton(tsTelefones);
    B_Exclui->setObjectName(QStringLiteral("B_Exclui"));
    B_Exclui->setText(QStringLiteral("E&xclui"));
    B_Exclui->setToolTip(QStringLiteral("Exclui Itens Pedido"));
    usaPopupMenu2(grdTelefones);
    Modifica1->setEnabled(false);
    ConnectHandler(B_Adiciona, &QToolButton::clicked, this, [this] { B_AdicionaClick(); });
    ConnectHandler(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    ConnectHandler(Adiciona1, &QAction::triggered, this, [this] { B_AdicionaClick(); });
    ConnectHandler(Exclui1, &QAction::triggered, this, [this] { B_ExcluiClick(); });

    auto* edicao = new QHBoxLayout;
    for (auto [rotulo, controle] : {std::pair<const char*, QWidget*>{"Tipo", dbcbTipoTelefone}, {"DDI", dbeDdi}, {"DDD", dbeDdd},
                                    {"Número", dbeNumeroTelefone}}) {
        // The captions include "Número", so they are read as UTF-8; fromLatin1 would garble the
        // accented letter.
        edicao->addWidget(new QLabel(QString::fromUtf8(rotulo), tsTelefones));
        edicao->addWidget(controle);
    }
    edicao->addStretch(1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(B_Adiciona);
    botoes->addWidget(B_Exclui);
    botoes->addStretch(1);
    auto* pagina = new QVBoxLayout(tsTelefones);
    pagina->addLayout(botoes);
    pagina->addWidget(grdTelefones, 1);
    pagina->addLayout(edicao);
    PageControl2->addTab(tsTelefones, QStringLiteral("&Telefones"));
}

void TF_Entidade2_Detalhe::montaEmails()
{
    tsEmail = new QWidget(PageControl2);
    tsEmail->setObjectName(QStringLiteral("tsEmail"));
    grdEmail = new TDBGrid(tsEmail);
    grdEmail->setObjectName(QStringLiteral("grdEmail"));
    grdEmail->SetDataSource(&dsEmail);
    grdEmail->SetReadOnly(true);
    grdEmail->AddColumn(QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 95);
    grdEmail->AddColumn(QStringLiteral("EMAIL"), QStringLiteral("E-Mail"), 360);
    // Bound to the TIPO_MAIL code itself while the list shows DESCRICAO, so unlike a phone's type
    // it needs no translation before the post.
    dblcTipoEmail = criaCampo<TDBLookupComboBox>(tsEmail, "dblcTipoEmail", &dsEmail, "TIPO_MAIL");
    dblcTipoEmail->SetListSource(&dsTipoEmail);
    dblcTipoEmail->SetKeyField(QStringLiteral("CODIGO"));
    dblcTipoEmail->SetListField(QStringLiteral("DESCRICAO"));
    dblcTipoEmail->setMinimumWidth(120);
    dbeEnderecoEmail = criaCampo<TDBEdit>(tsEmail, "dbeEnderecoEmail", &dsEmail, "EMAIL");
    bbAdicionaEmail = new QPushButton(QStringLiteral("&Adiciona"), tsEmail);
    bbAdicionaEmail->setObjectName(QStringLiteral("bbAdicionaEmail"));
    bbExcluiEmail = new QPushButton(QStringLiteral("E&xclui"), tsEmail);
    bbExcluiEmail->setObjectName(QStringLiteral("bbExcluiEmail"));
    ConnectHandler(bbAdicionaEmail, &QPushButton::clicked, this, [this] { bbAdicionaEmailClick(); });
    ConnectHandler(bbExcluiEmail, &QPushButton::clicked, this, [this] { bbExcluiEmailClick(); });

    auto* edicao = new QHBoxLayout;
    edicao->addWidget(new QLabel(QStringLiteral("Tipo"), tsEmail));
    edicao->addWidget(dblcTipoEmail);
    edicao->addWidget(new QLabel(QStringLiteral("E-Mail"), tsEmail));
    edicao->addWidget(dbeEnderecoEmail, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bbAdicionaEmail);
    botoes->addWidget(bbExcluiEmail);
    botoes->addStretch(1);
    auto* pagina = new QVBoxLayout(tsEmail);
    pagina->addLayout(botoes);
    pagina->addWidget(grdEmail, 1);
    pagina->addLayout(edicao);
    PageControl2->addTab(tsEmail, QStringLiteral("E&mail"));
}

void TF_Entidade2_Detalhe::ApresentaTelefones()
{
    // Only the value 1 turns telemarketing on; an empty or non-numeric setting converts to 0 and
    // shows the three fields of the entity row instead of the tab. ValidaTelefone reads the same
    // setting, so the checks follow what is on screen.
    const bool telemarketing = PegaConfiguracao(QStringLiteral("UTILIZA_TELEMARKETING")).toInt() == 1;
    PageControl2->setTabVisible(PageControl2->indexOf(tsTelefones), telemarketing);
    for (QWidget* w : std::initializer_list<QWidget*>{lblFone, dbeFone, lblFax, dbeFax, lblCelular, dbeCelular})
        w->setVisible(!telemarketing);
}

// Closed first so that the new ID_ENTIDADE takes effect: a query already open would go on showing
// the previous entity's phones. It must be called again when another entity is loaded.
void TF_Entidade2_Detalhe::AbreTelefones()
{
    qryTelefone.Close();
    qryTelefone.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    qryTelefone.Open();
}

void TF_Entidade2_Detalhe::AbreEmails()
{
    qryEmail.Close();
    qryEmail.ParamByName(QStringLiteral("id_entidade")).SetValue(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    qryEmail.Open();
}

// A phone belongs to a stored entity: it is added only once the entity row
// was written.
void TF_Entidade2_Detalhe::B_AdicionaClick()
{
    if (!GravaDadosEntidade())
        return;
    // Append fires qryTelefoneNewRecord, which takes ID_ENTIDADE from the entity row just saved.
    qryTelefone.Append();
    grdTelefones->setFocus();
}

// The entity is saved before the question, so answering No does not take that save back. With an
// empty list the question is still asked, but nothing is deleted.
void TF_Entidade2_Detalhe::B_ExcluiClick()
{
    if (!GravaDadosEntidade())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    if (!qryTelefone.IsEmpty())
        qryTelefone.Delete();
}

// Takes the next sequence number as soon as the row is added; cancelling the row leaves a gap in
// the numbers.
void TF_Entidade2_Detalhe::qryTelefoneNewRecord(TQuery& q)
{
    q.FieldByName(QStringLiteral("ID_TELEFONE_ENTIDADE")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_TELEFONE_ENTIDADE")));
    q.FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
}

// Runs inside the post and relies on Abort not returning, as the dereference of codigo after the
// type check shows. The entity is saved first, because the phone refers to its ID_ENTIDADE; then
// the type is checked, then the number.
void TF_Entidade2_Detalhe::qryTelefoneBeforePost(TQuery& q)
{
    if (EmEdicao() && !GravaDadosEntidade())
        Abort();
    const std::optional<QString> codigo = CodigoTipoTelefone(q.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString());
    if (!codigo) {
        MessageDlg(QStringLiteral("Tipo de Telefone inválido!"), mtError, {mbOK});
        Abort();
    }
    q.FieldByName(QStringLiteral("TIPO_TELEFONE")).SetAsString(*codigo);
    // The number is checked in Modo 1 as type "T", whatever type was chosen in the list; the
    // entity's own phone fields use Modo 0.
    if (!ValidaTelefone(1, q.FieldByName(QStringLiteral("NUMERO_TELEFONE")).AsString(), QStringLiteral("T")))
        Abort();
}

// PostaEmail finishes the row already being typed. If that row is refused, Abort leaves this
// method before Append, and the user stays on the refused address.
void TF_Entidade2_Detalhe::bbAdicionaEmailClick()
{
    PostaEmail();
    qryEmail.Append();
    grdEmail->setFocus();
}

void TF_Entidade2_Detalhe::bbExcluiEmailClick()
{
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    if (qryEmail.Active() && !qryEmail.IsEmpty())
        qryEmail.Delete();
}

void TF_Entidade2_Detalhe::qryEmailNewRecord(TQuery& q)
{
    q.FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    q.FieldByName(QStringLiteral("ID_ENTIDADE_EMAIL")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_ENTIDADE_EMAIL")));
    // "FA" is the invoicing type that VerificaEmailFaturamento counts, so a new address meets that
    // rule unless the user picks another type.
    q.FieldByName(QStringLiteral("TIPO_MAIL")).SetAsString(QStringLiteral("FA"));
}

// The checks go in order: empty, several addresses, then format. Two addresses joined by a
// semicolon under type "FA" get the one-at-a-time message; under another type they go on to
// ValidaEmail. recusa ends in Abort, so the first refusal stops the post.
void TF_Entidade2_Detalhe::qryEmailBeforePost(TQuery& q)
{
    const QString email = q.FieldByName(QStringLiteral("EMAIL")).AsString();
    const auto recusa = [](const QString& mensagem) {
        MessageDlg(mensagem, mtError, {mbOK});
        Abort();
    };
    if (email.isEmpty())
        recusa(QStringLiteral("O campo E-Mail está vazio! Não é possível Gravar!"));
    if (q.FieldByName(QStringLiteral("TIPO_MAIL")).AsString() == u"FA"
        && (email.trimmed().contains(u';') || email.trimmed().contains(u',')))
        recusa(QStringLiteral("Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!"));
    if (!ValidaEmail(email))
        recusa(QStringLiteral("Atenção! Este email é inválido! Por favor verifique!"));
}

// A row added and left without anything typed in it is dropped rather
// than refused for its empty address.
void TF_Entidade2_Detalhe::PostaEmail()
{
    if (!linhaEmEdicao(qryEmail))
        return;
    // The type and keys that qryEmailNewRecord puts in must not count as a change, or an untouched
    // row would be posted and refused.
    if (qryEmail.State() == dsInsert && !qryEmail.Modified())
        qryEmail.Cancel();
    else
        qryEmail.Post();
}

// True means nothing is missing. The address is demanded only of a customer registered on or after
// the day in ENTIDADE_INICIO_VALIDA_EMAIL; with that setting null, no open row or no registration
// date, the check passes.
bool TF_Entidade2_Detalhe::VerificaEmailFaturamento()
{
    if (!qryEntidade.Active())
        return true;
    const TField& inicio = Q_ConfigZelva.FieldByName(QStringLiteral("ENTIDADE_INICIO_VALIDA_EMAIL"));
    if (inicio.IsNull())
        return true;
    const TField& cadastro = qryEntidade.FieldByName(QStringLiteral("DATA_CADASTRO"));
    // The cast to qint64 drops the time and leaves whole days: a start of 45000.75 and a
    // registration of 45000.25 both become 45000, so the starting day itself already falls under
    // the rule.
    if (cadastro.IsNull() || qint64(cadastro.AsDateTime()) < qint64(inicio.AsDateTime()) || !TemPapel(TPapel::Cliente))
        return true;
    TQuery faturamento(QStringLiteral("Data_Base"));
    // Counts the rows in the table, so an address still being typed and not yet saved does not
    // satisfy the rule.
    faturamento.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ COUNT(*) QTDE FROM ZELVA_VEN.ENTIDADE_EMAIL"));
    faturamento.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA'"));
    faturamento.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    faturamento.Open();
    if (faturamento.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0)
        return true;
    MessageDlg(QStringLiteral("É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!"),
               mtError, {mbOK});
    return false;
}

// RecusaTelefone decides and returns the message, or nothing when the number is accepted; this
// method shows the message and moves the focus to the field in question.
bool TF_Entidade2_Detalhe::ValidaTelefone(int Modo, const QString& Numero, const QString& Tipo)
{
    const bool telemarketing = PegaConfiguracao(QStringLiteral("UTILIZA_TELEMARKETING")).toInt() == 1;
    const TTipoNumero tipo = TipoNumero(Tipo);
    const std::optional<QString> recusa = RecusaTelefone(Modo, Numero, tipo, telemarketing);
    if (!recusa)
        return true;
    MessageDlg(*recusa, mtWarning, {mbOK});
    // In telemarketing mode dbeFone is hidden, so a refused phone moves no focus.
    if (tipo == TTipoNumero::Telefone && !telemarketing)
        dbeFone->setFocus();
    else if (tipo == TTipoNumero::Fax)
        dbeFax->setFocus();
    else if (tipo == TTipoNumero::Celular)
        dbeCelular->setFocus();
    return false;
}

// "F" reads FAX, "C" reads CELULAR and anything else, such as "T", reads FONE. An empty number
// passes; a refused one ends in Abort, after ValidaTelefone has shown why.
void TF_Entidade2_Detalhe::dbeTelefoneExit(QObject*, const QString& Tipo)
{
    const char* campo = Tipo == u"F" ? "FAX" : Tipo == u"C" ? "CELULAR" : "FONE";
    const QString numero = qryEntidade.FieldByName(QString::fromLatin1(campo)).AsString();
    if (!numero.isEmpty() && !ValidaTelefone(0, numero, Tipo))
        Abort();
}

}  // namespace zelva
