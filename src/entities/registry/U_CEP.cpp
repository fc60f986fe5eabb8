/*
 * Looks up postal codes through a service client and copies the address found into the local
 * tables. A search by address fills a result set held in memory; the row the user picks then goes
 * through the same single-code look-up as a typed CEP, so there is one path that fills Dados and
 * the tables. Dados is the shared state: the look-up writes the address into it, and the table
 * copy reads that and adds the city's key. A separate function prepares an HTTP client with the
 * session cookie of the e-document server.
 */
#include "entities/registry/U_CEP.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/CepServico.h"
#include "entities/registry/EntidadeRegras.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "platform/core/Errors.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_CEP* F_CEP = nullptr;

namespace {

// Letters typed become upper case as they are typed.
QLineEdit* campoMaiusculo(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // textEdited fires for the user's typing and not for setText, so the handler does not call
    // itself. setText also moves the cursor to the end; without restoring the position, a letter
    // typed in the middle of a word would send the next one to its end.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
        const int cursor = e->cursorPosition();
        e->setText(text.toUpper());
        e->setCursorPosition(cursor);
    });
    return e;
}

}  // namespace

TF_CEP::TF_CEP(QWidget* parent)
    : TFilter(parent), edtMunic(campoMaiusculo(this, "edtMunic")), edtUf(campoMaiusculo(this, "edtUf")),
      edtEnd(campoMaiusculo(this, "edtEnd")), edtBairro(campoMaiusculo(this, "edtBairro")), spnLimite(new QSpinBox(this)),
      B_Localizar(criaBotao(ToolBar1, "B_Localizar", QStringLiteral("&Localizar"), QString(), QSize(76, 25))),
      cdsResultado(QStringLiteral("Data_Base")), dsResultado(&cdsResultado), grdResultado(new TDBGrid(this))
{
    setObjectName(QStringLiteral("F_CEP"));
    setWindowTitle(QStringLiteral("Pesquisa CEP"));
    edtUf->setMaxLength(2);
    spnLimite->setObjectName(QStringLiteral("spnLimite"));
    spnLimite->setRange(1, 9999);
    spnLimite->setValue(30);

    cdsResultado.Owner = this;
    // This query serves for its column layout: WHERE 1 = 2 yields no rows, and the CASTs give each
    // field its type and width. B_LocalizarClick appends the rows.
    cdsResultado.SQL.Add(QStringLiteral("SELECT CAST(NULL AS VARCHAR2(20)) CEP, CAST(NULL AS VARCHAR2(100)) ENDERECO,"));
    cdsResultado.SQL.Add(QStringLiteral("       CAST(NULL AS VARCHAR2(100)) BAIRRO, CAST(NULL AS VARCHAR2(100)) MUNICIPIO,"));
    cdsResultado.SQL.Add(QStringLiteral("       CAST(NULL AS VARCHAR2(20)) UF"));
    cdsResultado.SQL.Add(QStringLiteral("  FROM DUAL WHERE 1 = 2"));
    // No table stands behind these rows, so the update statements are bare SQL comments, and
    // cached updates keep the posted rows in the dataset.
    UPD_Resultado.InsertSQL.Add(QStringLiteral("/* em memória */"));
    UPD_Resultado.ModifySQL.Add(QStringLiteral("/* em memória */"));
    UPD_Resultado.DeleteSQL.Add(QStringLiteral("/* em memória */"));
    cdsResultado.CachedUpdates = true;
    cdsResultado.UpdateObject = &UPD_Resultado;

    grdResultado->setObjectName(QStringLiteral("grdResultado"));
    grdResultado->SetDataSource(&dsResultado);
    grdResultado->SetReadOnly(true);
    grdResultado->AddColumn(QStringLiteral("CEP"), QStringLiteral("CEP"), 80);
    grdResultado->AddColumn(QStringLiteral("ENDERECO"), QStringLiteral("Endereco"), 240);
    grdResultado->AddColumn(QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 140);
    grdResultado->AddColumn(QStringLiteral("MUNICIPIO"), QStringLiteral("Municipio"), 140);
    grdResultado->AddColumn(QStringLiteral("UF"), QStringLiteral("UF"), 40);
    grdResultado->OnDblClick = [this] { B_OKClick(); };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Localizar1 = criaItemMenu(PopupMenu1, this, "Localizar1", QStringLiteral("&Localizar"), QKeySequence(Qt::Key_F3));
    OK1 = criaItemMenu(PopupMenu1, nullptr, "OK1", QStringLiteral("OK"), atalhosEnter());
    Cancela1 = criaItemMenu(PopupMenu1, this, "Cancela1", QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape));
    definePopupMenu(grdResultado, PopupMenu1);
    grdResultado->addAction(OK1);
    ConnectHandler(Localizar1, &QAction::triggered, this, [this] { B_LocalizarClick(); });
    ConnectHandler(OK1, &QAction::triggered, this, [this] { B_OKClick(); });
    ConnectHandler(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(); });
    ConnectHandler(B_Localizar, &QToolButton::clicked, this, [this] { B_LocalizarClick(); });

    auto* filtros = new QFormLayout;
    filtros->setContentsMargins(12, 8, 12, 4);
    filtros->addRow(QStringLiteral("Município"), edtMunic);
    filtros->addRow(QStringLiteral("UF"), edtUf);
    filtros->addRow(QStringLiteral("Endereço"), edtEnd);
    filtros->addRow(QStringLiteral("Bairro"), edtBairro);
    filtros->addRow(QStringLiteral("Limitar ao máximo"), spnLimite);
    // The cast is unchecked: it relies on TFilter having installed a QVBoxLayout before this
    // constructor body runs.
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->addLayout(filtros);
    auto* resultados = new QLabel(QStringLiteral("Resultados"), this);
    resultados->setObjectName(QStringLiteral("lblResultados"));
    resultados->setContentsMargins(12, 0, 12, 0);
    principal->addWidget(resultados);
    principal->addWidget(grdResultado, 1);
    setDesignSize(QSize(680, 460));
    // Opened at once so that the grid and the IsEmpty test in B_OKClick have an open, empty set
    // before the first search.
    cdsResultado.Open();
}

TF_CEP::~TF_CEP()
{
    // Another TF_CEP can exist, such as one built by the screen factory below, so the global is
    // cleared only when it points at this form.
    if (F_CEP == this)
        F_CEP = nullptr;
}

// Takes ownership and drops the former client. A null pointer makes the next servico() call create
// the default client.
void TF_CEP::SetCliente(std::unique_ptr<IMVXCep> cliente) { m_servico = std::move(cliente); }

// Creates the default client on first use, so a client given earlier through SetCliente is kept.
IMVXCep& TF_CEP::servico()
{
    if (!m_servico)
        m_servico = GetIMVXCep();
    return *m_servico;
}

void TF_CEP::Inicializa() { Dados = TDadosCEP(); }

// The format check comes before Inicializa, so a malformed text leaves Dados as it was, while
// later failures start from a blank one. When SincronizaTabelas throws, the result is 9 although
// Dados already holds the address; Dados is complete only after a 0.
int TF_CEP::Consulta(const QString& pCEP)
{
    if (!CepBemFormado(pCEP))
        return -1;
    try {
        Inicializa();
        // The service is asked with the hyphen removed: 01234-567 goes out as 01234567.
        // CepComHifen restores the hyphen for Dados and the tables.
        QString digitos = pCEP;
        digitos.remove(u'-');
        const CepStructArray enderecos = servico().ConsultaCep(digitos);
        if (enderecos.empty())
            return -1;
        // When the service answers with several addresses, the first one is taken.
        const CepStruct& c = enderecos.front();
        Dados.CodigoMunicipio = c.cod_munic;
        Dados.CEP = CepComHifen(c.cep);
        Dados.Endereco = c.endereco;
        Dados.UF = c.uf;
        Dados.Municipio = c.nome_munic;
        Dados.Bairro = c.bairro;
        // Must follow the assignments above: it searches by Dados.UF and Dados.Municipio and fills
        // Dados.IDCidade.
        SincronizaTabelas();
        return 0;
    } catch (const std::exception&) {
        // The callers tell the user ("Falha na Comunicação!"); the exchange
        // itself is in the net log.
        return 9;
    }
}

// The city comes first because the CEP row stores its key, which is known only once the city has
// been found or created.
void TF_CEP::SincronizaTabelas()
{
    TQuery cidade(QStringLiteral("Data_Base"));
    // State and name are compared for equality, so a name spelled differently from the stored one
    // finds nothing and leads to a new city row.
    cidade.SQL.Add(QStringLiteral("SELECT ID_CIDADE FROM ZELVA_FIN.CIDADE WHERE UF = :UF AND DESCRICAO = :DESCRICAO"));
    cidade.ParamByName(QStringLiteral("UF")).SetAsString(Dados.UF);
    cidade.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Dados.Municipio);
    cidade.Open();
    if (!cidade.IsEmpty()) {
        Dados.IDCidade = cidade.FieldByName(QStringLiteral("ID_CIDADE")).AsFloat();
    } else {
        Dados.IDCidade = PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CIDADE"));
        TQuery insere(QStringLiteral("Data_Base"));
        insere.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)"));
        insere.SQL.Add(QStringLiteral("VALUES (:ID_CIDADE, :CODIGO, :DESCRICAO, :UF, :CODIGO_MUNICIPIO_IBGE)"));
        insere.ParamByName(QStringLiteral("ID_CIDADE")).SetAsFloat(Dados.IDCidade);
        insere.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(Dados.IDCidade);
        insere.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Dados.Municipio);
        insere.ParamByName(QStringLiteral("UF")).SetAsString(Dados.UF);
        // A service that does not know the municipality's IBGE code still
        // knows the CEP: the city is kept without the code.
        bool numero = false;
        // The whole text must be a number: " 1234567 " gives 1234567, while an empty text or "12A"
        // leaves numero false and the column null.
        const qint64 ibge = Dados.CodigoMunicipio.trimmed().toLongLong(&numero);
        if (numero)
            insere.ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).SetAsInteger(ibge);
        else
            insere.ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).SetNull();
        insere.ExecSQL();
    }
    TQuery cep(QStringLiteral("Data_Base"));
    // The existence test is part of the INSERT, so looking up a known CEP again adds no row and
    // raises no duplicate error. :CEP appears twice in the text and is set once by name.
    cep.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO)"));
    cep.SQL.Add(QStringLiteral("SELECT :CEP, :LOGRADOURO, :CODIGO_CIDADE, :BAIRRO FROM DUAL"));
    cep.SQL.Add(QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ZELVA_FIN.CEP WHERE CEP = :CEP)"));
    cep.ParamByName(QStringLiteral("CEP")).SetAsString(Dados.CEP);
    cep.ParamByName(QStringLiteral("LOGRADOURO")).SetAsString(Dados.Endereco);
    cep.ParamByName(QStringLiteral("CODIGO_CIDADE")).SetAsFloat(Dados.IDCidade);
    cep.ParamByName(QStringLiteral("BAIRRO")).SetAsString(Dados.Bairro);
    cep.ExecSQL();
}

// mrOk comes from B_OKClick, which insists on a row, so there is a current row to read. The chosen
// CEP is asked of the service again, so -1 and 9 remain possible after a choice.
int TF_CEP::Pesquisa()
{
    if (ShowModal(*this) != mrOk)
        return -2;
    return Consulta(cdsResultado.FieldByName(QStringLiteral("CEP")).AsString());
}

// The service is called before the old rows are dropped and, unlike in Consulta, its exceptions
// pass on to the caller. A failed search therefore leaves the previous results in the grid.
void TF_CEP::B_LocalizarClick()
{
    const CepStructArray enderecos = servico().ConsultaEndereco(edtEnd->text().toUpper(), edtBairro->text().toUpper(),
                                                                edtMunic->text().toUpper(), edtUf->text().toUpper(),
                                                                spnLimite->value());
    // Reopening runs the rowless SELECT again, which discards the previous search's rows.
    cdsResultado.Close();
    cdsResultado.Open();
    cdsResultado.DisableControls();
    for (const CepStruct& c : enderecos) {
        cdsResultado.Append();
        // Kept with the hyphen because Pesquisa hands this text to Consulta, which refuses a CEP
        // without it.
        cdsResultado.FieldByName(QStringLiteral("CEP")).SetAsString(CepComHifen(c.cep));
        cdsResultado.FieldByName(QStringLiteral("ENDERECO")).SetAsString(c.endereco);
        cdsResultado.FieldByName(QStringLiteral("BAIRRO")).SetAsString(c.bairro);
        cdsResultado.FieldByName(QStringLiteral("MUNICIPIO")).SetAsString(c.nome_munic);
        cdsResultado.FieldByName(QStringLiteral("UF")).SetAsString(c.uf);
        cdsResultado.Post();
    }
    cdsResultado.EnableControls();
    // Appending leaves the last row current; this makes the first result the one OK would choose.
    cdsResultado.First();
    grdResultado->setFocus();
}

// OK chooses the current row; with no row there is nothing to choose.
void TF_CEP::B_OKClick()
{
    if (cdsResultado.IsEmpty())
        return;
    SetModalResult(mrOk);
}

void TF_CEP::B_CancelaClick() { SetModalResult(mrCancel); }

void ConfiguraCookieManagerEdoc(double codigoEmpresa, QString& enderecoBase, net::HttpClient& http)
{
    // Nothing is changed until the parameters are known to hold a host, so when this raises,
    // enderecoBase and http are as the caller passed them.
    const auto p = LerParametrosEdocEmpresa(codigoEmpresa);
    if (!p || p->host.trimmed().isEmpty())
        throw Exception(QStringLiteral("O servidor de documentos eletrônicos da empresa %1 não está configurado.")
                            .arg(qint64(codigoEmpresa)));
    // The server is reached over HTTPS alone: the cookie carries the
    // account's password.
    enderecoBase = EnderecoServidorEdoc(p->host, p->porta);
    http.defaultHeaders = {{"Cookie", CookieManagerEdoc(p->cnpj, p->grupo, p->usuario, p->senha).toUtf8()}};
    // An empty password is not registered, and the contains test keeps repeated calls on one
    // client from adding the same entry twice.
    if (!p->senha.isEmpty() && !http.secrets.contains(p->senha))
        http.secrets << p->senha;
}

}  // namespace zelva

ZELVA_SCREEN(TF_CEP, {.caption = "Pesquisa CEP", .openedBy = "a pesquisa de CEP do detalhe da entidade (TF_Entidade2_Detalhe)"},
             [] { return std::make_unique<zelva::TF_CEP>(); })
