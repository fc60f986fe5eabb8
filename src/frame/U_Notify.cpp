/*
 * Composes e-mail notifications for a list of entities and hands them to GravaNotificacoes. A
 * caller first runs gerenciarNotificacoes, which sets the process, fills the sender combo and
 * builds one recipient row per entity found; attachments may be added afterwards. The recipients
 * are edited in a cached query that is never written back, and its SELECIONADO column decides who
 * is notified. Sending turns the selected rows into TNotificacoes objects, validates them, saves
 * their addresses and queues them. Those objects borrow pointers to the form's attachments and the
 * caller's entities, so both must outlive the send.
 */
#include "frame/U_Notify.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

QPushButton* botao(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* rotulo(QWidget* parent, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold"));
    return label;
}

// The single-choice search of the library, or one of the form's own while
// the library has none (a screen opened alone).
QVariant pesquisa(QWidget* form, const QString& sql)
{
    if (F_PesquisaGlobal2)
        return F_PesquisaGlobal2->Open(sql, 1, 2, 3, pgWordSearch);
    TF_PesquisaGlobal2 propria(form);
    return propria.Open(sql, 1, 2, 3, pgWordSearch);
}

// The rules marcaDestinatarios applies: each takes a row's SELECIONADO and returns the new value.
// The first two ignore their argument and have it only to share the signature.
int marca(int) { return 1; }
int desmarca(int) { return 0; }
// Anything other than 1 counts as unselected, so 1 becomes 0 and 0 becomes 1.
int inverte(int valor) { return valor == 1 ? 0 : 1; }

}  // namespace

// C++ initialises members in the order the class declares them, so gbDestinatarios, pnlAnexo and
// qryDestinatario must be declared ahead of the members built on them here. ToolBar1 and B_Sair
// come from the base, which is ready by then.
TF_Notify::TF_Notify(QWidget* parent)
    : TF_Single_Form5(parent),
      btnEnviar(criaBotao(ToolBar1, "btnEnviar", QStringLiteral("&Enviar"), QStringLiteral("Enviar Notificação"),
                          QSize(65, 26), B_Sair)),
      qryRemetente(QStringLiteral("Data_Base")),
      cmbRemetente(new QComboBox(this)),
      edtAssunto(new QLineEdit(this)),
      btnLocalizarAssunto(new LookupButton(this, "btnLocalizarAssunto")),
      meMensagens(new QPlainTextEdit(this)),
      gbDestinatarios(new QGroupBox(QStringLiteral("Destinatários"), this)),
      qryDestinatario(QStringLiteral("Data_Base")),
      dsDestinatario(&qryDestinatario),
      grdDestinatario(new TcxGridDBTableView(gbDestinatarios)),
      btnEmailDestinatario(botao(gbDestinatarios, "btnEmailDestinatario", QStringLiteral("E-mails..."))),
      b_SelecionarTodos(botao(gbDestinatarios, "b_SelecionarTodos", QStringLiteral("Selecionar Todos"))),
      b_DesmarcarTodos(botao(gbDestinatarios, "b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"))),
      b_InverterSelecao(botao(gbDestinatarios, "b_InverterSelecao", QStringLiteral("Inverter Seleção"))),
      pnlAnexo(new QFrame(this)),
      btnAnexarArquivo(botao(pnlAnexo, "btnAnexarArquivo", QStringLiteral("Anexar Arquivo"))),
      btnRemoverAnexo(botao(pnlAnexo, "btnRemoverAnexo", QStringLiteral("Remover Anexo"))),
      lvAnexos(new QTreeWidget(pnlAnexo))
{
    setObjectName(QStringLiteral("F_Notify"));
    setWindowTitle(QStringLiteral("Notificação"));
    setDesignSize(QSize(760, 640));

    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    edtAssunto->setObjectName(QStringLiteral("edtAssunto"));
    meMensagens->setObjectName(QStringLiteral("meMensagens"));
    gbDestinatarios->setObjectName(QStringLiteral("gbDestinatarios"));
    grdDestinatario->setObjectName(QStringLiteral("grdDestinatario"));
    pnlAnexo->setObjectName(QStringLiteral("pnlAnexo"));
    lvAnexos->setObjectName(QStringLiteral("lvAnexos"));
    lvAnexos->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tamanho")});
    lvAnexos->setRootIsDecorated(false);
    lvAnexos->header()->resizeSection(0, 420);

    // The sender proposed for the process first, then the user's own addresses.
    qryRemetente.Owner = this;
    qryRemetente.SQL.Add(QStringLiteral("SELECT P.REMETENTE_DEFAULT, 1 ORDEM"));
    qryRemetente.SQL.Add(QStringLiteral("  FROM ZELVA.PROCESSO_NOTIFICACAO P"));
    qryRemetente.SQL.Add(QStringLiteral(" WHERE P.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO"));
    qryRemetente.SQL.Add(QStringLiteral("UNION ALL"));
    qryRemetente.SQL.Add(QStringLiteral("SELECT EM.EMAIL REMETENTE_DEFAULT, 2 ORDEM"));
    qryRemetente.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ENTIDADE_EMAIL EM, ZELVA_RH.FUNCIONARIO F"));
    qryRemetente.SQL.Add(QStringLiteral(" WHERE EM.ID_ENTIDADE = F.ID_ENTIDADE"));
    // Trimmed on both sides so that a USERNAME padded with blanks still matches.
    qryRemetente.SQL.Add(QStringLiteral("   AND TRIM(F.USERNAME) = TRIM(:USUARIO)"));
    // ORDEM exists for this sort: the combo preselects its first entry, so the process's own
    // sender wins unless the user picks another.
    qryRemetente.SQL.Add(QStringLiteral(" ORDER BY 2"));

    // Opens empty: the recipients live in the cache alone.
    qryDestinatario.Owner = this;
    // Though it returns no rows, the select gives the cache its fields. The aliases are the names
    // the grid's columns and the methods below look up, so they must change together.
    qryDestinatario.SQL.Add(QStringLiteral("SELECT 0 SELECIONADO, ID_ENTIDADE, CODIGO_ENTIDADE CODIGO_CLIENTE,"));
    qryDestinatario.SQL.Add(QStringLiteral("       NOME RAZAO_SOCIAL, E_MAIL EMAIL"));
    qryDestinatario.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ENTIDADE"));
    qryDestinatario.SQL.Add(QStringLiteral(" WHERE 1 = 2"));
    // With CachedUpdates on, each Post stays in the client's memory. No method here applies the
    // updates, so the three statements hold nothing but an SQL comment.
    UPD_Destinatario.InsertSQL.Add(QStringLiteral("/* em memória */"));
    UPD_Destinatario.ModifySQL.Add(QStringLiteral("/* em memória */"));
    UPD_Destinatario.DeleteSQL.Add(QStringLiteral("/* em memória */"));
    qryDestinatario.CachedUpdates = true;
    qryDestinatario.UpdateObject = &UPD_Destinatario;

    grdDestinatario->AddColumn(QStringLiteral("SELECIONADO"), QStringLiteral("Sel."), 36).DisplayFormat = QStringLiteral("0");
    grdDestinatario->AddColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 70);
    grdDestinatario->AddColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 230);
    grdDestinatario->AddColumn(QStringLiteral("EMAIL"), QStringLiteral("e-mail"), 260);
    grdDestinatario->SetDataSource(&dsDestinatario);

    // The cast is unchecked and relies on the base having installed a QVBoxLayout.
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    auto* campos = new QGridLayout;
    campos->addWidget(rotulo(this, QStringLiteral("Remetente")), 0, 0);
    campos->addWidget(cmbRemetente, 0, 1, 1, 2);
    campos->addWidget(rotulo(this, QStringLiteral("Assunto")), 1, 0);
    campos->addWidget(edtAssunto, 1, 1);
    campos->addWidget(btnLocalizarAssunto, 1, 2);
    campos->addWidget(rotulo(this, QStringLiteral("Mensagem")), 2, 0, Qt::AlignTop);
    campos->addWidget(meMensagens, 2, 1, 1, 2);
    corpo->addLayout(campos);

    auto* destinatarios = new QHBoxLayout(gbDestinatarios);
    destinatarios->addWidget(grdDestinatario, 1);
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {btnEmailDestinatario, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        botoes->addWidget(b);
    botoes->addStretch(1);
    destinatarios->addLayout(botoes);
    corpo->addWidget(gbDestinatarios, 1);

    auto* anexo = new QGridLayout(pnlAnexo);
    anexo->addWidget(rotulo(pnlAnexo, QStringLiteral("Anexo")), 0, 0);
    anexo->addWidget(btnAnexarArquivo, 0, 1);
    anexo->addWidget(btnRemoverAnexo, 0, 2);
    anexo->setColumnStretch(3, 1);
    anexo->addWidget(lvAnexos, 1, 0, 1, 4);
    corpo->addWidget(pnlAnexo);
    // Stays hidden until gerenciarNotificacoes is asked to show the attachments.
    pnlAnexo->hide();

    ConnectHandler(btnEnviar, &QToolButton::clicked, this, &TF_Notify::btnEnviarClick);
    ConnectHandler(btnLocalizarAssunto, &QToolButton::clicked, this, &TF_Notify::btnLocalizarAssuntoClick);
    ConnectHandler(btnEmailDestinatario, &QPushButton::clicked, this, &TF_Notify::btnEmailDestinatarioClick);
    ConnectHandler(b_SelecionarTodos, &QPushButton::clicked, this, &TF_Notify::b_SelecionarTodosClick);
    ConnectHandler(b_DesmarcarTodos, &QPushButton::clicked, this, &TF_Notify::b_DesmarcarTodosClick);
    ConnectHandler(b_InverterSelecao, &QPushButton::clicked, this, &TF_Notify::b_InverterSelecaoClick);
    ConnectHandler(btnAnexarArquivo, &QPushButton::clicked, this, &TF_Notify::btnAnexarArquivoClick);
    ConnectHandler(btnRemoverAnexo, &QPushButton::clicked, this, &TF_Notify::btnRemoverAnexoClick);
    // The lambda drops the signal's item and column; the handler reads the list's current item,
    // which the double click has just set.
    ConnectHandler(lvAnexos, &QTreeWidget::itemDoubleClicked, this, [this] { lvAnexosDblClick(); });
}

TF_Notify::~TF_Notify() = default;

// Prepares the form for one batch and may be called again for another, since both queries are
// reopened and the combo is cleared. The form keeps the entity pointers without owning them, so
// the caller must hold the entities for as long as the form may send.
void TF_Notify::gerenciarNotificacoes(const QString& tabela, const std::vector<TEntidade*>& ListaEntidade,
                                      bool vExibiListaAnexos, double vCodigoEmpresa, double idTipoProcesso)
{
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->setVisible(vExibiListaAnexos);
    // The message takes the room the hidden panel leaves: 378 pixels without attachments, 248 with
    // them, a difference of 130.
    meMensagens->setFixedHeight(vExibiListaAnexos ? 248 : 378);

    // Reopening discards the recipients of an earlier call, which lived only in the cache.
    qryDestinatario.Close();
    qryDestinatario.Open();
    qryRemetente.Close();
    qryRemetente.ParamByName(QStringLiteral("ID_PROCESSO")).SetAsFloat(idProcesso);
    qryRemetente.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario().trimmed());
    qryRemetente.Open();
    cmbRemetente->clear();
    for (qryRemetente.First(); !qryRemetente.Eof(); qryRemetente.Next())
        cmbRemetente->addItem(qryRemetente.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).AsString());
    // With no sender found the index is -1 and currentText() is empty, so the notifications carry
    // an empty sender to the validation.
    cmbRemetente->setCurrentIndex(cmbRemetente->count() > 0 ? 0 : -1);

    // Must follow the assignment of idProcesso, which decides the kind of address read for each
    // entity.
    alimentarGridDestinatario(ListaEntidade);
    ListaEntidades = ListaEntidade;
}

// Adds one selected row per entity and gathers its addresses of the process's kind into EMAIL,
// separated by semicolons. With kind FI and addresses a (FI), b (PE) and c (FI), the field ends as
// "a;c". For processes other than 1 and 2 the kind is empty, so EMAIL starts blank and the user
// fills it in.
void TF_Notify::alimentarGridDestinatario(const std::vector<TEntidade*>& ListaEntidade)
{
    TQuery q;
    // An address without a kind counts as PE.
    q.SQL.Add(QStringLiteral("SELECT E.CODIGO_ENTIDADE, E.NOME, EM.EMAIL, NVL(EM.TIPO_MAIL, 'PE') TIPO_MAIL"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ENTIDADE E, ZELVA_VEN.ENTIDADE_EMAIL EM"));
    // The outer join returns a row even for an entity without addresses, so it still appears in
    // the grid.
    q.SQL.Add(QStringLiteral(" WHERE EM.ID_ENTIDADE(+) = E.ID_ENTIDADE"));
    q.SQL.Add(QStringLiteral("   AND E.ID_ENTIDADE = :ID_ENTIDADE"));
    q.SQL.Add(QStringLiteral(" ORDER BY EM.ID_ENTIDADE_EMAIL"));
    // Only process 1 (financial) and 2 (purchasing) read an address kind.
    const QString tipo = idProcesso == 1 || idProcesso == 2 ? tipoEmail() : QString();
    // An id that ENTIDADE doesn't have adds no row, and an entity listed twice gets two.
    for (TEntidade* entidade : ListaEntidade) {
        // The query is closed before its parameter changes, then opened again for the next entity.
        q.Close();
        q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade->idEntidade);
        q.Open();
        for (bool primeira = true; !q.Eof(); q.Next(), primeira = false) {
            const bool doTipo = !tipo.isEmpty() && q.FieldByName(QStringLiteral("TIPO_MAIL")).AsString() == tipo;
            const QString email = doTipo ? q.FieldByName(QStringLiteral("EMAIL")).AsString() : QString();
            // The first address row creates the recipient whether or not its kind matches; later
            // rows can only add an address to it.
            if (primeira) {
                qryDestinatario.Append();
                qryDestinatario.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
                qryDestinatario.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
                qryDestinatario.FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(q.FieldByName(QStringLiteral("NOME")).AsString());
                qryDestinatario.FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade->idEntidade);
                qryDestinatario.FieldByName(QStringLiteral("EMAIL")).SetAsString(email);
                qryDestinatario.Post();
            } else if (!email.isEmpty()) {
                // The row appended for this entity is still the current one, so the edit lands on
                // it.
                TField& campo = qryDestinatario.FieldByName(QStringLiteral("EMAIL"));
                const QString atual = campo.AsString();
                qryDestinatario.Edit();
                campo.SetAsString(atual.isEmpty() ? email : atual + QLatin1Char(';') + email);
                qryDestinatario.Post();
            }
        }
    }
    qryDestinatario.First();
}

// Adds a copy of the attachment under the given entity id, which replaces the one in the argument.
// File names must be unique without regard to case, because removal and opening find an attachment
// by name. Two files of the same name from different folders therefore collide: the second is
// refused with a warning and false is returned.
bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade)
{
    for (const auto& existente : listaAnexos)
        if (existente->nomeArquivo.compare(anexo.nomeArquivo, Qt::CaseInsensitive) == 0) {
            MessageDlg(QStringLiteral("ATENÇÃO: O Arquivo \" ") + anexo.nomeArquivo
                           + QStringLiteral("\" já foi anexado. Por favor verifique."),
                       mtWarning, {mbOK});
            return false;
        }
    // Each copy has its own allocation, so the pointers that notifications take to it stay valid
    // when the vector grows.
    auto copia = std::make_unique<TAnexo>(anexo);
    copia->idEntidade = idEntidade;
    listaAnexos.push_back(std::move(copia));
    mostraAnexos();
    return true;
}

// Names are unique, so at most one attachment goes; an unknown name changes nothing.
void TF_Notify::removerAnexo(const QString& arquivo)
{
    std::erase_if(listaAnexos, [&arquivo](const auto& a) { return a->nomeArquivo.compare(arquivo, Qt::CaseInsensitive) == 0; });
    mostraAnexos();
}

// Queues a list the caller built itself, bypassing the grid and the checks of btnEnviarClick. True
// means at least one was generated: one queued out of three still gives true.
bool TF_Notify::notificar(const std::vector<std::unique_ptr<TNotificacoes>>& pListaNotificacoes)
{
    return GravaNotificacoes(pListaNotificacoes).geradas > 0;
}

// Rebuilds the whole list from listaAnexos, so it must run after each change to it. The name is
// also stored under UserRole, where the handlers read it back as the key.
void TF_Notify::mostraAnexos()
{
    lvAnexos->clear();
    for (const auto& anexo : listaAnexos) {
        auto* linha = new QTreeWidgetItem(lvAnexos, {anexo->nomeArquivo, anexo->tamanhoArquivo});
        linha->setData(0, Qt::UserRole, anexo->nomeArquivo);
    }
}

void TF_Notify::FormShow()
{
    TF_Single_Form5::FormShow();
    mostraAnexos();
}

void TF_Notify::btnLocalizarAssuntoClick()
{
    // The cast to an integer keeps the number plain in the SQL text: QString::number on the double
    // 1234567 would give "1.23457e+06".
    const QString processo = QString::number(qint64(idProcesso));
    const QVariant escolhido = pesquisa(
        this, QStringLiteral("select id_auto_texto \"Código\", assunto \"Assunto\", mensagem \"Mensagem\""
                             " from ZELVA.auto_texto where id_processo_notificacao = ")
                  + processo);
    // Without a choice the subject and message stay as they are.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    const QString condicao = QStringLiteral("id_processo_notificacao = ") + processo;
    // The subject is replaced but the message is appended, so choosing two texts in turn leaves
    // the second subject over both messages.
    edtAssunto->setText(
        PegaValorCampo(QStringLiteral("ZELVA.auto_texto"), QStringLiteral("assunto"), QStringLiteral("id_auto_texto"), condicao, escolhido)
            .toString());
    meMensagens->appendPlainText(
        PegaValorCampo(QStringLiteral("ZELVA.auto_texto"), QStringLiteral("mensagem"), QStringLiteral("id_auto_texto"), condicao, escolhido)
            .toString());
}

void TF_Notify::btnEmailDestinatarioClick()
{
    // A row still being edited is posted first, so that its typed address is part of what the new
    // one is joined to.
    if (qryDestinatario.State() == dsEdit || qryDestinatario.State() == dsInsert)
        qryDestinatario.Post();
    if (qryDestinatario.IsEmpty())
        return;
    const QString tipo = idProcesso == 1 || idProcesso == 2 ? tipoEmail() : QStringLiteral("TODOS");
    // The entity's id is a number of the registry and the kind one of ours,
    // so the search's text is built from them alone.
    const QString entidade = QString::number(qryDestinatario.FieldByName(QStringLiteral("ID_ENTIDADE")).AsLargeInt());
    // The last argument of decode is its default: a kind outside the six named pairs is shown as a
    // file transfer address.
    const QVariant escolhido = pesquisa(
        this, QStringLiteral("select em.email \"E-mail\", decode(em.tipo_mail, 'FI', 'Financeiro', 'FA', 'Faturamento',"
                             " 'CO', 'Comercial', 'EX', 'Exportação', 'PE', 'Pessoal', 'CP', 'Compras',"
                             " 'Transferencia de Arquivos') \"Tipo\""
                             " from ZELVA_VEN.entidade_email em where em.id_entidade = ")
                  + entidade + QStringLiteral(" and em.tipo_mail <> '") + tipo + QLatin1Char('\''));
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    TField& campo = qryDestinatario.FieldByName(QStringLiteral("EMAIL"));
    const QString atual = campo.AsString();
    qryDestinatario.Edit();
    // The chosen address is added to those present, not put in their place: "a" and a choice of
    // "b" give "a;b".
    campo.SetAsString(atual.isEmpty() ? escolhido.toString() : atual + QLatin1Char(';') + escolhido.toString());
    qryDestinatario.Post();
}

// Runs the rule over every recipient and returns to the row the user was on. An edit in progress
// is posted before the walk begins.
void TF_Notify::marcaDestinatarios(int (*regra)(int))
{
    if (qryDestinatario.State() == dsEdit || qryDestinatario.State() == dsInsert)
        qryDestinatario.Post();
    const int atual = qryDestinatario.RecNo();
    // Keeps the grid from following the cursor through the loop. It must stay paired with
    // EnableControls, which comes after the position is restored so that the grid doesn't show the
    // jump.
    qryDestinatario.DisableControls();
    for (qryDestinatario.First(); !qryDestinatario.Eof(); qryDestinatario.Next()) {
        TField& selecionado = qryDestinatario.FieldByName(QStringLiteral("SELECIONADO"));
        const int valor = selecionado.AsInteger();
        qryDestinatario.Edit();
        selecionado.SetAsInteger(regra(valor));
        qryDestinatario.Post();
    }
    // There is no position to return to when the list is empty.
    if (atual > 0)
        qryDestinatario.SetRecNo(atual);
    qryDestinatario.EnableControls();
}

void TF_Notify::b_SelecionarTodosClick() { marcaDestinatarios(marca); }

void TF_Notify::b_DesmarcarTodosClick() { marcaDestinatarios(desmarca); }

void TF_Notify::b_InverterSelecaoClick() { marcaDestinatarios(inverte); }

void TF_Notify::btnAnexarArquivoClick()
{
    const auto arquivo = ChooseFile(QStringLiteral("Anexar Arquivo"), QString(), QStringLiteral("*.*"), QString());
    // Stops when the choice was cancelled or the name isn't an existing regular file, such as a
    // folder.
    if (!arquivo || !QFileInfo(*arquivo).isFile())
        return;
    TAnexo anexo;
    anexo.nomeArquivo = QFileInfo(*arquivo).fileName();
    anexo.caminhoArquivo = *arquivo;
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(*arquivo);
    (void)adicionarAnexo(anexo, 0);
}

void TF_Notify::btnRemoverAnexoClick()
{
    QTreeWidgetItem* linha = lvAnexos->currentItem();
    if (!linha)
        return;
    removerAnexo(linha->data(0, Qt::UserRole).toString());
}

void TF_Notify::lvAnexosDblClick()
{
    QTreeWidgetItem* linha = lvAnexos->currentItem();
    if (!linha)
        return;
    const QString nome = linha->data(0, Qt::UserRole).toString();
    // The name leads back to the full path, which the list on screen doesn't hold.
    for (const auto& anexo : listaAnexos)
        if (anexo->nomeArquivo == nome)
            AbreArquivo(anexo->caminhoArquivo);
}

// Reads the rows by index and leaves the cursor alone, so the user's current row needs no
// restoring. btnEnviarClick posts a pending edit before asking.
bool TF_Notify::existeDestinatarioSelecionado()
{
    const int selecionado = fieldIndexOf(qryDestinatario, QStringLiteral("SELECIONADO"));
    for (int linha = 0; linha < qryDestinatario.RecordCount(); ++linha)
        if (qryDestinatario.RowValue(linha, selecionado).toInt() == 1)
            return true;
    return false;
}

// Builds one notification per selected row, all with the same subject, message and sender. The
// tags in the texts are left as typed; the entity that holds their values is linked to the
// notification instead. The pointers inside are borrowed, so the list is meant for one send and is
// emptied right after.
void TF_Notify::alimentarListaNotificacoes()
{
    listaNotificacoes.clear();
    const int atual = qryDestinatario.RecNo();
    for (qryDestinatario.First(); !qryDestinatario.Eof(); qryDestinatario.Next()) {
        if (qryDestinatario.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() != 1)
            continue;
        auto n = std::make_unique<TNotificacoes>();
        n->assunto = edtAssunto->text();
        n->mensagem = meMensagens->toPlainText();
        n->remetente = cmbRemetente->currentText();
        n->destinatario = qryDestinatario.FieldByName(QStringLiteral("EMAIL")).AsString();
        n->tabela = vTabela;
        n->chave = qryDestinatario.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
        n->nome = qryDestinatario.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        // Every notification gets all the attachments; the entity each one was added for isn't
        // looked at here.
        for (const auto& anexo : listaAnexos)
            n->ListaAnexos.push_back(anexo.get());
        // The ids are compared as text because a QVariant from the database and one from the
        // caller may hold different number types: an integer 1 and a double 1 both read "1".
        const QString chave = n->chave.toString();
        for (TEntidade* entidade : ListaEntidades)
            if (entidade->idEntidade.toString() == chave)
                n->Entidade = entidade;
        listaNotificacoes.push_back(std::move(n));
    }
    if (atual > 0)
        qryDestinatario.SetRecNo(atual);
}

// Sends to the selected recipients after a confirmation. A refusal or an error leaves the form
// open with its contents, so the user can correct them and send again; only a send without
// failures closes it.
void TF_Notify::btnEnviarClick()
{
    if (MessageDlg(QStringLiteral("Deseja Enviar as Notificações?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // Posted first so that a tick or an address still being edited counts in the selection and in
    // the notifications.
    if (qryDestinatario.State() == dsEdit || qryDestinatario.State() == dsInsert)
        qryDestinatario.Post();
    if (!existeDestinatarioSelecionado()) {
        MessageDlg(QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."),
                   mtWarning, {mbOK});
        return;
    }
    // Declared outside the try because the selection is updated from it afterwards.
    ResultadoNotificacao resultado;
    try {
        alimentarListaNotificacoes();
        // A returned value is the reason for refusal, ready to show. The check stands ahead of
        // both writing calls, so a refused batch saves no address and queues nothing.
        if (const auto recusa = validaNotificacoes(listaNotificacoes)) {
            listaNotificacoes.clear();
            MessageDlg(*recusa, mtWarning, {mbOK});
            return;
        }
        gravarEmailsEntidade(listaNotificacoes);
        resultado = GravaNotificacoes(listaNotificacoes);
        listaNotificacoes.clear();
    } catch (const EAbort&) {
        // An abort is passed on instead of being shown as an error. The list is emptied first, as
        // on every way out of the send, so no borrowed pointers are left in it.
        listaNotificacoes.clear();
        throw;
    } catch (const Exception& e) {
        listaNotificacoes.clear();
        MessageDlg(QStringLiteral("Erro: ") + e.Message(), mtWarning, {mbOK});
        return;
    }
    if (resultado.falhas == 0) {
        MessageDlg(QStringLiteral("Notificações Geradas com Sucesso!"), mtWarning, {mbOK});
        // Leaves through the exit button, so closing after a send takes the same path as the
        // user's own exit.
        B_Sair->click();
        return;
    }
    // Those queued leave the selection; the ones that failed stay for another try.
    const int atual = qryDestinatario.RecNo();
    for (qryDestinatario.First(); !qryDestinatario.Eof(); qryDestinatario.Next()) {
        const QVariant chave = qryDestinatario.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
        // Unticks only the keys reported as generated. If 1, 2 and 3 were sent and 2 failed, rows
        // 1 and 3 go to 0 while 2 stays at 1, so the next send repeats that one alone.
        if (std::find(resultado.chavesGeradas.begin(), resultado.chavesGeradas.end(), chave) == resultado.chavesGeradas.end())
            continue;
        qryDestinatario.Edit();
        qryDestinatario.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(0);
        qryDestinatario.Post();
    }
    if (atual > 0)
        qryDestinatario.SetRecNo(atual);
}

}  // namespace zelva

namespace {

// The demo's two entities with a title number each, kept for the screen's
// life as a caller keeps its own.
std::vector<zelva::TEntidade*> entidadesDemo()
{
    // Static because the form keeps bare pointers to the entities; they are created on the first
    // call and reused afterwards.
    static std::vector<std::unique_ptr<zelva::TEntidade>> entidades;
    if (entidades.empty())
        for (int id : {1, 2}) {
            auto e = std::make_unique<zelva::TEntidade>();
            e->idEntidade = id;
            // Entity 1 gets 2026001/1, the number printed on the demo boleto, and entity 2 gets
            // 2026002/1.
            e->adicionarTag(QStringLiteral("<TITULO>"), QStringLiteral("%1/1").arg(2026000 + id));
            e->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
            entidades.push_back(std::move(e));
        }
    std::vector<zelva::TEntidade*> lista;
    for (const auto& e : entidades)
        lista.push_back(e.get());
    return lista;
}

// A boleto of the first entity, written where the screen can read its size.
zelva::TAnexo boletoDemo()
{
    const QString caminho = zelva::PegaDiretorioTemporario() + QStringLiteral("boleto-2026001.pdf");
    // A file left by an earlier run is reused. The block's end destroys the painter and then the
    // writer, which finishes the PDF before its size is read below.
    if (!QFileInfo::exists(caminho)) {
        QPdfWriter writer(caminho);
        QPainter painter(&writer);
        painter.drawText(200, 200, QStringLiteral("Boleto 2026001/1"));
    }
    return {QStringLiteral("boleto-2026001.pdf"), caminho, zelva::getTamanhoArquivoFormatado(caminho), 1};
}

}  // namespace

// Opened by the receivable-title and boleto screens; here on the demo's two
// customers with a boleto attached to the first.
ZELVA_SCREEN(TF_Notify, {.caption = "Notificação", .openedBy = "títulos a receber e boletos, para notificar por e-mail"},
             [] {
    auto form = std::make_unique<zelva::TF_Notify>();
    // Comes first because it shows the attachment panel and loads the recipients; the attachment
    // and texts are then added to the prepared form.
    form->gerenciarNotificacoes(QStringLiteral("ZELVA_FIN.TITULO_RECEBER"), entidadesDemo(), true, 1, 1);
    (void)form->adicionarAnexo(boletoDemo(), 1);
    // The tags here and in the message are the ones entidadesDemo registers on each entity.
    form->edtAssunto->setText(QStringLiteral("Boleto do título <TITULO>"));
    form->meMensagens->setPlainText(
        QStringLiteral("Prezado cliente, segue o boleto do título <TITULO>.\nAnexos: <LISTA_ANEXO>"));
    return form;
})
