/*
 * Runs a document model chosen by its code, as a report or as an Office document. Leaving the code
 * field checks the user's access and builds the controls of the visible parameters in
 * gbParametros. The print and preview buttons go through executa, which loads the model's row into
 * Q_Reports and branches on TIPO. Both branches replace the data sources and carry the typed
 * values into their queries before output. Controls are found again by object name, which ties
 * building, look-up and binding together. Calls that bypass the screen's buttons fill the same
 * controls and end in executa too.
 */
#include "logistics/documents/U_ImprimeDocumento.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>

#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "logistics/documents/ModeloDocumentoSql.h"
#include "logistics/documents/ParametrosModelo.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/SqlText.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using documentos::ExecucaoOffice;
using forms::Event;
using forms::Kind;

// The user's models: their folder is in a document group that lists him.
constexpr const char* kSqlModelosUsuario =
    "/*PRG #7730*/\n"
    "SELECT DISTINCT MODELO.ID_MODELO_DOCUMENTO \"Código\", MODELO.DESCRICAO \"Descrição\"\n"
    "  FROM ZELVA.MODELO_DOCUMENTO MODELO, ZELVA.GRUPO_DOCUMENTO_PASTA PASTA, ZELVA.GRUPO_DOCUMENTO_USUARIO GRUPO\n"
    " WHERE PASTA.ID_GRUPO_DOCUMENTO_PASTA = MODELO.ID_GRUPO_DOCUMENTO_PASTA\n"
    "   AND GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO\n"
    "   AND TRIM(GRUPO.USUARIO) = TRIM(USER)";

// The same tables and join as kSqlModelosUsuario, split up for PegaValorCampo. A typed code thus
// passes the same group test as one picked from the list; a change to the access rule has to be
// made in both places.
constexpr const char* kTabelasAcesso =
    "ZELVA.MODELO_DOCUMENTO MODELO, ZELVA.GRUPO_DOCUMENTO_PASTA PASTA, ZELVA.GRUPO_DOCUMENTO_USUARIO GRUPO";
constexpr const char* kCondicaoAcesso =
    "PASTA.ID_GRUPO_DOCUMENTO_PASTA = MODELO.ID_GRUPO_DOCUMENTO_PASTA"
    " AND GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO AND TRIM(GRUPO.USUARIO) = TRIM(USER)";

constexpr const char* kSqlPesquisaParametro =
    "/*PRG #7730*/\n"
    "SELECT Q.COMANDO_SQL\n"
    "  FROM ZELVA.MODELO_DOCUMENTO_QUERY Q, ZELVA.MODELO_DOCUMENTO_PARAMETRO P\n"
    " WHERE Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY\n"
    "   AND P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
    "   AND UPPER(P.NOME) = UPPER(:NOME)";

// clang-format off
const forms::FormDeclaration kImprimeDocumento{
    .name = "F_ImprimeDocumento",
    .caption = "Impressão de Documentos",
    .datasets = {
        {.name = "qryParametros",
         .sql = "/*PRG #7730*/\n"
                "SELECT M.TIPO TIPO_MODELO, P.*\n"
                "  FROM ZELVA.MODELO_DOCUMENTO M, ZELVA.MODELO_DOCUMENTO_PARAMETRO P\n"
                " WHERE P.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO\n"
                "   AND M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
                "   AND NVL(P.PARAMETRO_INTERNO, 0) = 0\n"
                " ORDER BY P.ORDEM",
         .params = "ID_MODELO_DOCUMENTO"},
        {.name = "Q_Reports",
         .sql = "/*PRG #7730*/\n"
                "SELECT * FROM ZELVA.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO",
         .params = "ID_MODELO_DOCUMENTO"}},
    .dataSources = {{.name = "ppDS_Reports", .dataset = "Q_Reports"}},
    .controls = {
        {.name = "edtDocumento", .kind = Kind::Edit, .row = 0, .caption = "Documento", .width = 80, .lookup = "btnDocumento"},
        {.name = "btnDocumento", .kind = Kind::LookupButton, .row = 0, .column = 1},
        {.name = "lblDocumento", .kind = Kind::Label, .row = 0, .column = 2, .caption = "<Nenhum>"},
        {.name = "gbParametros", .kind = Kind::GroupBox, .row = 1, .caption = "Parâmetros"}},
    .handlers = {
        {.control = "btnDocumento", .event = Event::Click, .handler = "btnDocumentoClick"},
        {.control = "edtDocumento", .event = Event::Exit, .handler = "edtDocumentoExit"}}};
// clang-format on

// A whole number typed, 0 for none, as the code fields are read.
int inteiroDe(const QString& texto)
{
    bool ok = false;
    // Text such as "12a" and numbers outside the range of int fail the conversion and also give 0.
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// A number as the general format writes it: "4401", "2,5".
QString textoGeral(const QVariant& valor)
{
    bool ok = false;
    const double d = valor.toDouble(&ok);
    if (ok && valor.typeId() != QMetaType::QString)
        return Decimal::fromDouble(d).normalized().toString().replace(u'.', u',');
    return valor.toString();
}

// The value a query parameter takes of a text, in the type it was given.
void defineValor(TParam& parametro, db::FieldType tipo, const QString& texto, const QString& rotulo)
{
    // A blank number or date becomes a null that keeps its type. Text that cannot be read raises
    // EConvertError with rotulo in the message, so the user learns which field to correct.
    switch (tipo) {
    case db::FieldType::Float: {
        if (texto.trimmed().isEmpty()) {
            parametro.SetBound({tipo, QVariant()});
            return;
        }
        const std::optional<QString> simples = PlainNumberText(texto.trimmed());
        const std::optional<Decimal> numero = simples ? Decimal::parse(*simples) : std::nullopt;
        if (!numero)
            throw EConvertError(QLatin1Char('\'') + texto + QStringLiteral("' não é um valor válido (campo ") + rotulo
                                + QLatin1Char(')'));
        parametro.SetAsDecimal(*numero);
        return;
    }
    case db::FieldType::DateTime: {
        if (texto.trimmed().isEmpty()) {
            parametro.SetBound({tipo, QVariant()});
            return;
        }
        const std::optional<TDateTime> data = DateTimeFromText(texto.trimmed());
        if (!data)
            throw EConvertError(QLatin1Char('\'') + texto + QStringLiteral("' não é uma data válida (campo ") + rotulo
                                + QLatin1Char(')'));
        parametro.SetAsDateTime(*data);
        return;
    }
    // Text and types not handled above are passed on as typed, with no trimming; a blank is not
    // turned into a typed null here.
    default: parametro.SetAsString(texto);
    }
}

// What the user put in a parameter's control, as text; the lines of a list
// apart by CR LF.
QString textoDoCampo(const QWidget* campo)
{
    if (const auto* data = qobject_cast<const DateEdit*>(campo)) {
        // Used when a date field feeds a query parameter that is not itself a date; an empty date
        // gives an empty text.
        const std::optional<TDateTime> valor = data->Value();
        return valor ? DateToStr(*valor) : QString();
    }
    if (const auto* lista = qobject_cast<const QPlainTextEdit*>(campo))
        return lista->toPlainText().split(u'\n').join(QStringLiteral("\r\n"));
    if (const auto* texto = qobject_cast<const QLineEdit*>(campo))
        return texto->text();
    return {};
}

// The lines of a list, blank ones left out.
QStringList linhasDaLista(const QPlainTextEdit& lista)
{
    QStringList linhas;
    for (const QString& linha : lista.toPlainText().split(u'\n'))
        if (!linha.trimmed().isEmpty())
            linhas << linha.trimmed();
    return linhas;
}

// The caption is looked up among the field's siblings under "lbl" plus the field's name, as
// CriaCamposParametros names it. Without one, the field's own name stands in the error message.
QString rotuloDe(const QWidget* campo)
{
    const QString nome = campo->objectName();
    if (const auto* rotulo =
            campo->parentWidget()->findChild<QLabel*>(QStringLiteral("lbl") + nome, Qt::FindDirectChildrenOnly))
        return rotulo->text();
    return nome;
}

}  // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(QWidget* parent) : TF_Print_Form5(parent)
{
    // Ties the names in the declaration to the members listed here, so a control, data set or
    // handler renamed in one place has to be renamed in the other.
    forms::FormBuilder(kImprimeDocumento)
        .Build(*this, {ZELVA_MEMBER(qryParametros), ZELVA_MEMBER(Q_Reports), ZELVA_MEMBER(ppDS_Reports),
                       ZELVA_MEMBER(edtDocumento), ZELVA_MEMBER(btnDocumento), ZELVA_MEMBER(lblDocumento),
                       ZELVA_MEMBER(gbParametros), ZELVA_MEMBER(btnDocumentoClick), ZELVA_MEMBER(edtDocumentoExit)});
    QFont negrito = lblDocumento->font();
    negrito.setBold(true);
    lblDocumento->setFont(negrito);
    lblDocumento->setStyleSheet(QStringLiteral("color: navy"));
    // Rows past the display's height lie below the window's edge rather
    // than push it past the screen.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    DiretorioTemp = ExecucaoOffice::PastaDocumentos();
    LimpaCamposParametros();
}

// Covers a screen destroyed without passing through FormClose: the sources still go last to first.
TF_ImprimeDocumento::~TF_ImprimeDocumento() { m_fontes.Remove(); }

void TF_ImprimeDocumento::FormClose(TCloseAction& Action)
{
    TF_Print_Form5::FormClose(Action);
    RemoveFontesDados(inteiroDe(edtDocumento->text()));
    FechaOffice();
}

int TF_ImprimeDocumento::modeloDigitado() const { return inteiroDe(edtDocumento->text()); }

// Compares object names without regard to case and looks only at direct children, so the inner
// widgets of a list or date field cannot match. Captions, buttons and descriptions carry prefixes
// that keep them apart from the field. Gives null when no control has the name, which callers use
// to skip a parameter.
QWidget* TF_ImprimeDocumento::campoParametro(const QString& nome) const
{
    for (QWidget* w : gbParametros->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (SameName(w->objectName(), nome))
            return w;
    return nullptr;
}

void TF_ImprimeDocumento::btnDocumentoClick()
{
    edtDocumento->setFocus();
    const QVariant escolhido =
        PesquisaGlobal5Aberta().Open(QString::fromUtf8(kSqlModelosUsuario), 1, 1, 2, pgWordSearch);
    if (escolhido.isNull())
        return;
    edtDocumento->setText(textoGeral(escolhido));
    // Setting the text from code does not make the field lose focus, so the handler is called
    // here. The real exit later finds the same text and returns at once.
    edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoExit(QObject*)
{
    NovoDocumento = edtDocumento->text();
    // An unchanged code returns here, which keeps the values already typed in the parameters;
    // rebuilding would put the defaults back.
    if (NovoDocumento == AntigoDocumento)
        return;
    RemoveFontesDados(inteiroDe(AntigoDocumento));
    FechaOffice();
    // Recorded before the code is checked. An unknown code therefore warns once, and leaving the
    // field again with the same text does not repeat the message.
    AntigoDocumento = NovoDocumento;
    LimpaCamposParametros();
    lblDocumento->setText(QStringLiteral("<Nenhum>"));
    const QString codigo = NovoDocumento.trimmed();
    if (codigo.isEmpty())
        return;
    // Text that is not a whole number never reaches the database; it leaves descricao null and
    // takes the same path as a code that was not found.
    bool inteiro = false;
    (void)codigo.toLongLong(&inteiro);
    const QVariant descricao =
        inteiro
            ? PegaValorCampo(QString::fromLatin1(kTabelasAcesso), QStringLiteral("MODELO.DESCRICAO"),
                             QStringLiteral("MODELO.ID_MODELO_DOCUMENTO"), QString::fromLatin1(kCondicaoAcesso), codigo)
            : QVariant();
    if (descricao.isNull()) {
        MessageDlg(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."), mtWarning, {mbOK});
        // Leaves by exception, so no parameter fields are built and a caller such as semTela does
        // not go on to executa. The old fields and description are already gone by now.
        Abort();
    }
    lblDocumento->setText(descricao.toString());
    CriaCamposParametros(inteiroDe(codigo));
}

void TF_ImprimeDocumento::LimpaCamposParametros()
{
    // Only direct children are deleted, since each takes its own children with it; a recursive
    // search would list those too and delete them twice. Deleting at once, not later, also frees
    // the object names before new fields take them.
    qDeleteAll(gbParametros->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    gbParametros->setFixedHeight(documentos::kAlturaGrupoVazio);
    // CalculaLayout starts from the current height of the window. Without this reset, each change
    // of model would add its rows to the height left by the previous one.
    setDesignSize(QSize(width(), documentos::kAlturaTelaVazia));
    resize(width(), documentos::kAlturaTelaVazia);
}

void TF_ImprimeDocumento::CriaCamposParametros(int ID)
{
    struct Linha {
        QString nome, rotulo, valorDefault;
        int ordem = 0;
    };
    std::vector<Linha> linhas;
    std::vector<documentos::LinhaParametro> layout;
    qryParametros.Close();
    qryParametros.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsInteger(ID);
    qryParametros.Open();
    for (; !qryParametros.Eof(); qryParametros.Next()) {
        const auto campo = [this](const char* nome) -> TField& {
            return qryParametros.FieldByName(QLatin1String(nome));
        };
        // linhas and layout grow together, one entry each per row, and CalculaLayout returns one
        // position per entry. The loop below relies on this to use one index for all three.
        linhas.push_back({campo("NOME").AsString().trimmed(), campo("LABEL").AsString(),
                          campo("VALOR_DEFAULT").AsString(), campo("ORDEM").AsInteger()});
        layout.push_back({documentos::CampoDoTipo(campo("TIPO").AsString()), campo("TAMANHO").AsInteger(),
                          campo("PESQUISA_DESCRICAO").AsInteger() == 1});
    }
    qryParametros.Close();

    const QScreen* tela = screen();
    // Without a screen to ask, 768 is assumed, which lets the window grow to 698.
    const int alturaDisplay = tela ? tela->geometry().height() : 768;
    const documentos::LayoutParametros posicoes = documentos::CalculaLayout(layout, alturaDisplay, height());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const Linha& l = linhas[i];
        const documentos::PosicaoParametro& p = posicoes.linhas[i];
        const documentos::CampoParametro tipo = layout[i].campo;
        auto* rotulo = new QLabel(l.rotulo, gbParametros);
        // Other methods find the controls by these names. For a parameter CLIENTE they are
        // lblCLIENTE for the caption, CLIENTE for the field, psqCLIENTE for the button and
        // lblPsqCLIENTE for the description.
        rotulo->setObjectName(QStringLiteral("lbl") + l.nome);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignTop);
        rotulo->setGeometry(p.rotulo);
        if (tipo == documentos::CampoParametro::SoRotulo)
            continue;
        QWidget* campo = nullptr;
        if (tipo == documentos::CampoParametro::Data) {
            auto* data = new DateEdit(gbParametros);
            data->SetValue(Date());
            campo = data;
        } else if (tipo == documentos::CampoParametro::Lista) {
            auto* lista = new QPlainTextEdit(gbParametros);
            lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            lista->setToolTip(QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
            campo = lista;
        } else {
            auto* texto = new TDBEdit(gbParametros);
            texto->setText(l.valorDefault);
            campo = texto;
        }
        campo->setObjectName(l.nome);
        // Tag carries ORDEM, the key under which a list's lines are stored for the queries.
        campo->setProperty("Tag", l.ordem);
        campo->setGeometry(p.campo);
        // A child added to a parent that is already visible stays hidden until it is shown. The
        // captions get their show() after the loop, because a parameter with a caption alone
        // leaves the loop early.
        campo->show();
        // An empty rectangle means that the parameter has no look-up, so neither a button nor a
        // description is made.
        if (p.botao.isEmpty())
            continue;
        auto* botao = new LookupButton(gbParametros, qPrintable(QStringLiteral("psq") + l.nome));
        botao->setAutoRaise(true);
        botao->setProperty("Tag", l.ordem);
        botao->setGeometry(p.botao);
        botao->OpensFrom(campo);
        botao->show();
        // A list collects many values, so it has no single description; its look-up also needs the
        // values of the other fields, hence a handler of its own.
        if (tipo == documentos::CampoParametro::Lista) {
            connect(botao, &QToolButton::clicked, this, [this, botao] { PesquisaListaValoresClick(botao); });
            continue;
        }
        connect(botao, &QToolButton::clicked, this, [this, botao] { PesquisaParametroClick(botao); });
        auto* descricao = new QLabel(gbParametros);
        descricao->setObjectName(QStringLiteral("lblPsq") + l.nome);
        descricao->setProperty("Tag", l.ordem);
        QFont negrito = descricao->font();
        negrito.setBold(true);
        descricao->setFont(negrito);
        descricao->setStyleSheet(QStringLiteral("color: navy"));
        // Only the corner comes from the layout. ParametroExit sizes the label to its text once
        // there is a description.
        descricao->move(p.descricao.topLeft());
        descricao->show();
        if (auto* texto = qobject_cast<TDBEdit*>(campo))
            texto->OnExit = [this](QObject* Sender) { ParametroExit(Sender); };
    }
    for (QLabel* rotulo : gbParametros->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        rotulo->show();
    gbParametros->setFixedHeight(posicoes.alturaGrupo);
    setDesignSize(QSize(width(), posicoes.alturaTela));
    resize(width(), posicoes.alturaTela);
}

// The one way to a look-up's stored SQL for the three handlers that use it. The check sits between
// the reading and the return, so a handler cannot run a statement that ExigeConsulta refuses.
QString TF_ImprimeDocumento::PegaSQLPesquisaParametro(int ID, const QString& nome)
{
    const QString sql = PegaValorConsulta(QString::fromLatin1(kSqlPesquisaParametro),
                                          {{QStringLiteral("ID_MODELO_DOCUMENTO"), ID}, {QStringLiteral("NOME"), nome}})
                            .toString();
    documentos::ExigeConsulta(sql, nome);
    return sql;
}

void TF_ImprimeDocumento::PesquisaParametroClick(QObject* Sender)
{
    auto* botao = qobject_cast<QWidget*>(Sender);
    // Drops the three letters of "psq": the button psqCLIENTE leads to the field CLIENTE.
    QWidget* alvo = campoParametro(botao->objectName().mid(3));
    if (!alvo)
        return;
    const QString sql = PegaSQLPesquisaParametro(modeloDigitado(), alvo->objectName());
    const QVariant escolhido = PesquisaGlobal5Aberta().Open(sql, 1, 1, 2, pgWordSearch);
    if (!escolhido.isNull()) {
        if (auto* lista = qobject_cast<QPlainTextEdit*>(alvo)) {
            lista->appendPlainText(textoGeral(escolhido));
        } else if (auto* data = qobject_cast<DateEdit*>(alvo)) {
            // A date from the look-up is written in the form DateToStr gives, not as the general
            // text of a QVariant.
            data->setText(escolhido.typeId() == QMetaType::QDateTime ? DateToStr(fromQDateTime(escolhido.toDateTime()))
                                                                     : textoGeral(escolhido));
        } else if (auto* texto = qobject_cast<QLineEdit*>(alvo)) {
            texto->setText(textoGeral(escolhido));
            // Changing the text from code does not trigger OnExit, so the description is refreshed
            // here; otherwise it would still describe the previous value.
            ParametroExit(alvo);
        }
    }
    alvo->setFocus();
}

// The description beside a looked-up value: the second column of the
// look-up's row whose first column, as text, is the value typed, which is
// bound.
void TF_ImprimeDocumento::ParametroExit(QObject* Sender)
{
    auto* campo = qobject_cast<QLineEdit*>(Sender);
    if (!campo)
        return;
    QLabel* descricao =
        gbParametros->findChild<QLabel*>(QStringLiteral("lblPsq") + campo->objectName(), Qt::FindDirectChildrenOnly);
    // A field without a look-up has no description label and needs no query.
    if (!descricao)
        return;
    const QString valor = campo->text();
    if (valor.isEmpty()) {
        descricao->clear();
        return;
    }
    const QString sql = PegaSQLPesquisaParametro(modeloDigitado(), campo->objectName());
    TQuery pesquisa;
    pesquisa.SQL.SetText(sql);
    pesquisa.Open();
    // This first opening serves only to learn the name of the first column, which the filter below
    // has to mention. The query is closed before its text is replaced.
    const QString coluna = pesquisa.FieldCount() > 0 ? pesquisa.Fields(0).FieldName() : QString();
    pesquisa.Close();
    if (coluna.isEmpty()) {
        descricao->clear();
        return;
    }
    // The look-up becomes a subquery filtered on its first column. With a first column ID, the
    // filter reads to_char("ID") = :VALOR_PESQUISA. The quotes keep the name's exact case, and
    // to_char lets a numeric column be compared with typed text, so 15 matches "15" but not "015".
    pesquisa.SQL.SetText(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") WHERE to_char(")
                         + CheckedIdentifier(u'"' + coluna + u'"') + QStringLiteral(") = :VALOR_PESQUISA"));
    pesquisa.ParamByName(QStringLiteral("VALOR_PESQUISA")).SetAsString(valor);
    pesquisa.Open();
    // No matching row, or a look-up with a single column, leaves the description empty.
    descricao->setText(!pesquisa.IsEmpty() && pesquisa.FieldCount() > 1 ? pesquisa.Fields(1).AsString() : QString());
    descricao->adjustSize();
}

// The list's look-up may name the other fields as ":NAME": their values are
// bound, never written into its text; the lists reach it through
// ZELVA.CLAUSULA_IN under their ORDEM.
void TF_ImprimeDocumento::PesquisaListaValoresClick(QObject* Sender)
{
    auto* botao = qobject_cast<QWidget*>(Sender);
    auto* lista = qobject_cast<QPlainTextEdit*>(campoParametro(botao->objectName().mid(3)));
    if (!lista)
        return;
    const QString sql = PegaSQLPesquisaParametro(modeloDigitado(), lista->objectName());
    std::vector<std::pair<QString, QVariant>> valores;
    // Values are gathered by the names the SQL binds. A name with no field on the screen adds
    // nothing to valores, and an empty date goes as null.
    for (const QString& nome : BindNames(sql)) {
        const QWidget* campo = campoParametro(nome);
        if (const auto* data = qobject_cast<const DateEdit*>(campo)) {
            const std::optional<TDateTime> valor = data->Value();
            valores.emplace_back(nome, valor ? QVariant(toQDateTime(*valor)) : QVariant());
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(campo)) {
            const QStringList linhas = memo->toPlainText().split(u'\n');
            // A list bound directly by name gives only its first line; all its lines are available
            // through the rows inserted below.
            valores.emplace_back(nome, linhas.value(0));
        } else if (const auto* texto = qobject_cast<const QLineEdit*>(campo)) {
            valores.emplace_back(nome, texto->text());
        }
    }
    // Every list is written again, the one being filled included, because the look-up may refer to
    // any of them. Clearing an ORDEM comes before its inserts, so lines removed on the screen do
    // not linger. A list holding "10", a blank line and " 12 " inserts 10 and 12.
    for (QPlainTextEdit* outra : gbParametros->findChildren<QPlainTextEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        const int ordem = outra->property("Tag").toInt();
        LimpaClausulaIn(ordem);
        for (const QString& linha : linhasDaLista(*outra))
            InsereClausulaIn(ordem, linha);
    }
    const QVariant escolhido = PesquisaGlobal5ComValores(sql, valores, 1, 2, 3);
    if (!escolhido.isNull())
        lista->appendPlainText(textoGeral(escolhido));
    lista->setFocus();
}

// Reads all the model's parameters once, then lets m_fontes.Cria call back for each data set to
// type its query's parameters and give them their defaults. What the user typed comes later, from
// PreencheParametrosConsultas.
void TF_ImprimeDocumento::CriaFontesDados(const QString& tipo, int ID)
{
    struct ParametroModelo {
        QString nome, tipo, valorDefault;
        bool interno = false;
    };
    std::vector<ParametroModelo> parametros;
    {
        TQuery q;
        q.SQL.SetText(documentos::SqlParametrosConsultasModelo());
        q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsInteger(ID);
        q.Open();
        for (; !q.Eof(); q.Next())
            parametros.push_back({q.FieldByName(QStringLiteral("NOME")).AsString().trimmed(),
                                  q.FieldByName(QStringLiteral("TIPO")).AsString(),
                                  q.FieldByName(QStringLiteral("VALOR_DEFAULT")).AsString(),
                                  q.FieldByName(QStringLiteral("PARAMETRO_INTERNO")).AsInteger() != 0});
    }
    // Only type R marks the sources as pipelines, and preparaRelatorio hands a report nothing but
    // pipelines.
    m_fontes.Cria(tipo == u"R", ID, [&parametros](documentos::FonteDados& fonte) {
        TQuery& consulta = *fonte.consulta;
        for (const ParametroModelo& p : parametros) {
            for (int i = 0; i < consulta.ParamCount(); ++i) {
                TParam& parametro = consulta.Params(i);
                if (parametro.Name().toUpper() != p.nome.toUpper())
                    continue;
                // A parameter that cannot be typed or take its default keeps
                // what the query declares.
                try {
                    const db::FieldType tipoConsulta = documentos::TipoConsultaDoTipo(p.tipo);
                    // The type is set before the default because PreencheParametrosConsultas later
                    // reads it back from the parameter to decide how to convert the typed text.
                    // Internal parameters get the type but no default.
                    if (tipoConsulta != db::FieldType::Unknown)
                        parametro.SetBound({tipoConsulta, QVariant()});
                    if (!p.interno)
                        defineValor(parametro, tipoConsulta, p.valorDefault, p.nome);
                } catch (const Exception&) {
                }
                // Names are unique enough within one query that the first match ends the search;
                // the outer loop goes on to the next model parameter.
                break;
            }
        }
    });
}

// Works on whatever m_fontes holds, so CriaFontesDados has to run first; both arguments are
// ignored. The queries are closed here and not opened again, which leaves the opening to the
// report or the merge.
void TF_ImprimeDocumento::PreencheParametrosConsultas(const QString&, int)
{
    for (const auto& fonte : m_fontes.Todas()) {
        TQuery& consulta = *fonte->consulta;
        consulta.Close();
        for (int i = 0; i < consulta.ParamCount(); ++i) {
            TParam& parametro = consulta.Params(i);
            const QWidget* campo = campoParametro(parametro.Name());
            // A parameter with no field on the screen, such as an internal one, keeps what
            // CriaFontesDados gave it.
            if (!campo)
                continue;
            if (parametro.DataType() == db::FieldType::DateTime) {
                const auto* data = qobject_cast<const DateEdit*>(campo);
                // A date field hands over its value directly, without a round trip through text.
                // Another kind of field is read as date text, and text that gives no date is bound
                // as null.
                const std::optional<TDateTime> valor = data ? data->Value() : DateTimeFromText(textoDoCampo(campo));
                if (valor)
                    parametro.SetAsDateTime(*valor);
                else
                    parametro.SetBound({db::FieldType::DateTime, QVariant()});
                continue;
            }
            // Raises when the text does not suit the parameter: "abc" for a number stops the run
            // with the field's caption in the message.
            defineValor(parametro, parametro.DataType(), textoDoCampo(campo), rotuloDe(campo));
        }
    }
    // A list's lines reach the queries as rows under its ORDEM, so they have to be in place before
    // a query is opened.
    for (QPlainTextEdit* lista : gbParametros->findChildren<QPlainTextEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        const int ordem = lista->property("Tag").toInt();
        LimpaClausulaIn(ordem);
        for (const QString& linha : linhasDaLista(*lista))
            InsereClausulaIn(ordem, linha);
    }
}

// The model code is not used. The two methods here that create sources call this first, so
// m_fontes holds those of one model at a time.
void TF_ImprimeDocumento::RemoveFontesDados(int) { m_fontes.Remove(); }

// Tells the buttons apart by Sender: B_Imprime prints, and any other sender previews.
void TF_ImprimeDocumento::B_VisualizaClick(QObject* Sender) { executa(Sender == B_Imprime, Sender); }

void TF_ImprimeDocumento::executa(bool imprimir, QObject* botao)
{
    if (edtDocumento->text().trimmed().isEmpty()) {
        MessageBox(QStringLiteral("Informe um modelo antes !!!"), QString::fromUtf8(kCaptionAdvertencia),
                   MB_ICONWARNING);
        return;
    }
    const int ID = modeloDigitado();
    bool lido = false;
    try {
        Q_Reports.Close();
        Q_Reports.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsInteger(ID);
        Q_Reports.Open();
        lido = !Q_Reports.IsEmpty();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        Q_Reports.Close();
    }
    if (!lido) {
        ExecucaoOffice::AvisaProblemaModelo();
        return;
    }
    const bool relatorio = Q_Reports.FieldByName(QStringLiteral("TIPO")).AsString() == u"R";
    // Removes the sources on each way out, exceptions included. Q_Reports stays open meanwhile,
    // because the methods called below read TIPO's sibling fields, such as MODELO and DESCRICAO,
    // from its current row.
    struct Remove {
        TF_ImprimeDocumento& tela;
        int ID;
        ~Remove() { tela.RemoveFontesDados(ID); }
    } remove{*this, ID};
    if (!imprimir) {
        if (relatorio)
            VisualizaRelatorio(ID);
        else
            VisualizaDocumentoOffice(botao, ID);
    } else if (relatorio) {
        ImprimeRelatorio(ID);
    } else {
        ImprimeDocumentoOffice(botao, ID);
    }
}

void TF_ImprimeDocumento::CriaRelatorioModelo()
{
    // The old report is destroyed before the new one is built; the assignment alone would build
    // the new one first and have both alive for a moment.
    CurrentReport.reset();
    CurrentReport = std::make_unique<TQuickRep>(this);
}

// The order matters: the sources have to exist before BuildReport asks for them by name, and the
// typed values go in once the report is built.
void TF_ImprimeDocumento::preparaRelatorio(int ID)
{
    RemoveFontesDados(ID);
    CriaRelatorioModelo();
    CriaFontesDados(QStringLiteral("R"), ID);
    const ReportTemplate modelo = ReadReportTemplate(Q_Reports.FieldByName(QStringLiteral("MODELO")).AsBytes());
    // Resolves the data names in the template. "_Reports" is the model's own row; other names are
    // looked up among the sources, and one that is missing or not a pipeline gives null.
    BuildReport(modelo, *CurrentReport, [this](const QString& nome) -> TQuery* {
        if (SameName(nome, u"_Reports"))
            return &Q_Reports;
        documentos::FonteDados* fonte = m_fontes.Acha(nome);
        return fonte && fonte->pipeline ? fonte->consulta.get() : nullptr;
    });
    if (CurrentReport->ReportTitle.isEmpty())
        CurrentReport->ReportTitle = Q_Reports.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    PreencheParametrosConsultas(QStringLiteral("R"), ID);
}

void TF_ImprimeDocumento::VisualizaRelatorio(int ID)
{
    preparaRelatorio(ID);
    TF_Preview visualizador(this);
    // The preview has to finish before this method returns, since executa then removes the queries
    // that feed the report.
    visualizador.Execute(*CurrentReport);
}

void TF_ImprimeDocumento::ImprimeRelatorio(int ID)
{
    preparaRelatorio(ID);
    CurrentReport->Print();
}

void TF_ImprimeDocumento::VisualizaDocumentoOffice(QObject* Botao, int ID)
{
    const QString software = documentos::SoftwareDoModelo(Q_Reports.FieldByName(QStringLiteral("MODELO")).AsBytes());
    // Stops before any source is created when the stored template matches no software.
    if (software == u"NENHUM") {
        ExecucaoOffice::AvisaSemSoftware();
        return;
    }
    if (visualizaOffice(software, Botao, ID))
        ExecucaoOffice::AvisaConcluido();
}

void TF_ImprimeDocumento::ImprimeDocumentoOffice(QObject* Botao, int ID)
{
    const QString software = documentos::SoftwareDoModelo(Q_Reports.FieldByName(QStringLiteral("MODELO")).AsBytes());
    if (software == u"NENHUM") {
        ExecucaoOffice::AvisaSemSoftware();
        return;
    }
    // Closes Office after printing on each later exit, a cancelled dialog included. A preview has
    // no such guard: its documents stay until the model changes or the form closes.
    struct Fecha {
        TF_ImprimeDocumento& tela;
        ~Fecha() { tela.FechaOffice(); }
    } fecha{*this};
    // With no merged copies there is nothing to print, so the printer dialog is not shown.
    if (!visualizaOffice(software, Botao, ID) || m_office.Copias().isEmpty())
        return;
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    dialogo.setObjectName(QStringLiteral("PrintDialog1"));
    if (ShowModal(dialogo) != mrOk)
        return;
    // The dialog supplies only the printer's name and the number of copies; m_office does the
    // printing, and nothing is painted on impressora.
    if (m_office.Imprime(m_office.Copias(), impressora.printerName(),
                         documentos::CopiasImpressao(software, impressora.copyCount())))
        ExecucaoOffice::AvisaConcluido();
}

bool TF_ImprimeDocumento::visualizaOffice(const QString& software, QObject* botao, int ID)
{
    // Comes first, so that when the software does not start no query is prepared.
    if (!m_office.Inicia(software, DiretorioTemp))
        return false;
    try {
        RemoveFontesDados(ID);
        CriaFontesDados(QStringLiteral("D"), ID);
        PreencheParametrosConsultas(QStringLiteral("D"), ID);
        const QString nomeArquivo = Q_Reports.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
        const OfficeModel modelo(Q_Reports.FieldByName(QStringLiteral("MODELO")).AsBytes(),
                                 QStringLiteral("O modelo ") + nomeArquivo);
        m_office.MesclaModelo(modelo, nomeArquivo, ID, m_fontes, documentos::ExecucaoOffice::Abertura::MantemAbertas);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        ExecucaoOffice::AvisaAcesso(software);
        return false;
    }
    // The copies are shown only for the preview button; on the way to printing they are left for
    // ImprimeDocumentoOffice.
    if (botao == B_Visualiza)
        m_office.Mostra(m_office.Copias());
    return true;
}

void TF_ImprimeDocumento::semTela(const ParametrosDocumento& Params, QObject* Sender, double ID, bool imprimir)
{
    edtDocumento->setText(textoGeral(ID));
    // Builds the fields that the loop below fills. If the code is the one already loaded it
    // returns early, and fields that Params does not name keep their present values.
    edtDocumentoExit(nullptr);
    for (const ParametroDocumento& p : Params) {
        // A name that matches no field gives null, the casts below all fail, and the parameter is
        // passed over.
        QWidget* campo = campoParametro(p.nome);
        if (auto* data = qobject_cast<DateEdit*>(campo)) {
            // A real date is taken as it is, text is parsed, and a null empties the field in place
            // of today's date.
            if (p.valor.typeId() == QMetaType::QDate || p.valor.typeId() == QMetaType::QDateTime)
                data->SetValue(fromQDateTime(p.valor.toDateTime()));
            else
                data->SetValue(p.valor.isNull() ? std::nullopt : DateTimeFromText(p.valor.toString()));
        } else if (auto* lista = qobject_cast<QPlainTextEdit*>(campo)) {
            // The control works with plain line feeds; textoDoCampo puts the CR LF back when the
            // value is read.
            lista->setPlainText(p.valor.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        } else if (auto* texto = qobject_cast<QLineEdit*>(campo)) {
            texto->setText(p.valor.typeId() == QMetaType::QString ? p.valor.toString() : textoGeral(p.valor));
        }
    }
    executa(imprimir, Sender);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(const ParametrosDocumento& Params, QObject* Sender, double ID)
{
    semTela(Params, Sender, ID, false);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(const ParametrosDocumento& Params, QObject* Sender, double ID)
{
    semTela(Params, Sender, ID, true);
}

}  // namespace zelva

// The demo's report template, with its period and its list of customers;
// 4402 is the Word contract, 4403 the OpenDocument notice.
ZELVA_SCREEN(TF_ImprimeDocumento,
             {.caption = "Impressão de Documentos",
              .openedBy = "os gerenciadores de documentos eletrônicos (termo de compromisso)",
              .record = "o código do modelo de documento (4401, o modelo de relatório; 4402, o contrato)",
              .menu = {"Logística", "&Impressão de documentos...", 10}},
             [](const QString& registro) {
                 auto tela = std::make_unique<zelva::TF_ImprimeDocumento>();
                 tela->edtDocumento->setText(registro.isEmpty() ? QStringLiteral("4401") : registro.trimmed());
                 // Loads the model's fields before the screen is handed over. If the code is not
                 // found this throws, and the unique_ptr destroys the screen instead of returning
                 // it.
                 tela->edtDocumentoExit(nullptr);
                 return tela;
             })
