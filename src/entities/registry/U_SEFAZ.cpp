#include "entities/registry/U_SEFAZ.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "entities/registry/ConsultaCadastroManager.h"
#include "entities/registry/EntidadeRegras.h"
#include "entities/registry/U_CEP.h"
#include "frame/text/TextRoutines.h"
#include "platform/database/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// The state registration the customer table holds for the CNPJ, as digits.
QString inscricaoDoCliente(const QString& cnpj)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT ZELVA.SO_NUMERO(INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL FROM ZELVA_FIN.CLIENTE"));
    q.SQL.Add(QStringLiteral(" WHERE ZELVA.SO_NUMERO(CGC) = ZELVA.SO_NUMERO(:CNPJ)"));
    q.SQL.Add(QStringLiteral(" ORDER BY CODIGO_CLIENTE"));
    q.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL")).AsString();
}

net::ClientSettings clienteEdoc()
{
    net::ClientSettings s = net::ClientSettings::fromSettings(QStringLiteral("edoc"));
    s.timeoutMs = kTempoConsultaCadastroMs;
    return s;
}

}  // namespace

const QStringList& TF_SEFAZ::Estados()
{
    static const QStringList estados = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO")};
    return estados;
}

TF_SEFAZ::TF_SEFAZ(QWidget* parent)
    : TForm(parent), _F_CEP(std::make_unique<TF_CEP>()), L_Documento(new QLabel(QStringLiteral("CNPJ"), this)),
      E_Documento(new QLineEdit(this)), CB_UF(new QComboBox(this)), B_Prosseguir(new QPushButton(QStringLiteral("&Prosseguir"), this)),
      L_Progresso(new QLabel(this)), Panel_Resultado(new QFrame(this)), L_nome(new QLabel(Panel_Resultado)),
      R_endereco1(new QRadioButton(Panel_Resultado)), R_endereco2(new QRadioButton(Panel_Resultado)),
      L_cep(new QLabel(Panel_Resultado)), B_Confirmar(new QPushButton(QStringLiteral("C&onfirmar"), Panel_Resultado)),
      IdHTTP1(std::make_unique<net::HttpClient>(clienteEdoc()))
{
    setObjectName(QStringLiteral("F_SEFAZ"));
    setWindowTitle(QStringLiteral("Consulta Cadastro"));
    L_Documento->setObjectName(QStringLiteral("L_Documento"));
    E_Documento->setObjectName(QStringLiteral("E_Documento"));
    E_Documento->setReadOnly(true);
    CB_UF->setObjectName(QStringLiteral("CB_UF"));
    CB_UF->setEditable(false);
    CB_UF->addItems(Estados());
    B_Prosseguir->setObjectName(QStringLiteral("B_Prosseguir"));
    L_Progresso->setObjectName(QStringLiteral("L_Progresso"));
    L_Progresso->setWordWrap(true);
    L_Progresso->setMinimumHeight(36);
    Panel_Resultado->setObjectName(QStringLiteral("Panel_Resultado"));
    Panel_Resultado->setFrameShape(QFrame::StyledPanel);
    L_nome->setObjectName(QStringLiteral("L_nome"));
    QFont negrito = L_nome->font();
    negrito.setBold(true);
    L_nome->setFont(negrito);
    R_endereco1->setObjectName(QStringLiteral("R_endereco1"));
    R_endereco2->setObjectName(QStringLiteral("R_endereco2"));
    L_cep->setObjectName(QStringLiteral("L_cep"));
    B_Confirmar->setObjectName(QStringLiteral("B_Confirmar"));

    auto* consulta = new QHBoxLayout;
    consulta->addWidget(L_Documento);
    consulta->addWidget(E_Documento, 1);
    consulta->addWidget(new QLabel(QStringLiteral("UF"), this));
    consulta->addWidget(CB_UF);
    consulta->addWidget(B_Prosseguir);
    auto* resultado = new QGridLayout(Panel_Resultado);
    resultado->addWidget(new QLabel(QStringLiteral("Nome"), Panel_Resultado), 0, 0);
    resultado->addWidget(L_nome, 0, 1);
    resultado->addWidget(new QLabel(QStringLiteral("Endereço"), Panel_Resultado), 1, 0);
    resultado->addWidget(R_endereco1, 1, 1);
    resultado->addWidget(R_endereco2, 2, 1);
    resultado->addWidget(new QLabel(QStringLiteral("CEP"), Panel_Resultado), 3, 0);
    resultado->addWidget(L_cep, 3, 1);
    resultado->addWidget(B_Confirmar, 4, 1, Qt::AlignRight);
    resultado->setColumnStretch(1, 1);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(consulta);
    principal->addWidget(L_Progresso);
    principal->addWidget(Panel_Resultado);
    principal->addStretch(1);
    setDesignSize(QSize(620, 300));

    ConnectHandler(B_Prosseguir, &QPushButton::clicked, this, [this] { B_ProsseguirClick(); });
    ConnectHandler(B_Confirmar, &QPushButton::clicked, this, [this] { B_ConfirmarClick(); });
}

TF_SEFAZ::~TF_SEFAZ() = default;

void TF_SEFAZ::progresso(const QString& texto) { L_Progresso->setText(texto); }

void TF_SEFAZ::Inicializa(double CodigoEmpresa)
{
    _CodigoEmpresa = CodigoEmpresa;
    XMLCadastro = TXMLCadastro();
    _Resultado = -1;
}

void TF_SEFAZ::ConsultaCadastroManager(const QString& CNPJ, const QString& UF, TXMLCadastro& resposta)
{
    zelva::ConsultaCadastroManager(CNPJ, UF, resposta, *IdHTTP1);
}

bool TF_SEFAZ::ConsultouCNPJ(const QString& CNPJ) const
{
    const QString consultado = SomenteNumeros(XMLCadastro.CNPJ);
    return !consultado.isEmpty() && consultado == SomenteNumeros(CNPJ);
}

void TF_SEFAZ::EsqueceConsulta() { XMLCadastro.CNPJ.clear(); }

void TF_SEFAZ::mostraCadastro()
{
    L_nome->setText(XMLCadastro.Nome);
    R_endereco1->setText(XMLCadastro.Endereco + u' ' + XMLCadastro.Numero + u' ' + XMLCadastro.Bairro + u' '
                         + XMLCadastro.Cidade + u'-' + XMLCadastro.UF);
    R_endereco1->setChecked(true);
    L_cep->setText(XMLCadastro.CEP);
}

int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF)
{
    progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));
    TXMLCadastro resposta;
    try {
        ConsultaCadastroManager(CNPJ, UF, resposta);
        XMLCadastro.XML = resposta.XML;
        XMLCadastro.SituacaoRetorno = resposta.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = resposta.MotivoRetorno;
        progresso(QStringLiteral("Analisando retorno"));
        progresso(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno + QStringLiteral(" - ") + XMLCadastro.MotivoRetorno);
    } catch (const std::exception&) {
        XMLCadastro.SituacaoRetorno.clear();
        progresso(QStringLiteral("Conexão com eDoc falhou"));
    }

    const auto ficaCom = [this](const TXMLCadastro& cadastro) {
        const TXMLCadastro status = XMLCadastro;
        XMLCadastro = cadastro;
        XMLCadastro.XML = status.XML;
        XMLCadastro.SituacaoRetorno = status.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = status.MotivoRetorno;
        XMLCadastro.CEP = CepComHifen(cadastro.CEP);
        mostraCadastro();
        return RespostaSituacao(XMLCadastro);
    };
    if (XMLCadastro.SituacaoRetorno == u"111")
        return ficaCom(resposta);
    if (XMLCadastro.SituacaoRetorno == u"112") {
        try {
            const auto escolhida = EscolheInscricao(XMLCadastro.XML, inscricaoDoCliente(CNPJ), CidadeDoMunicipio);
            return escolhida ? ficaCom(*escolhida) : -1;
        } catch (const std::exception& e) {
            XMLCadastro.MotivoRetorno = QString::fromUtf8(e.what());
            return -1;
        }
    }
    return -1;
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ)
{
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    _Resultado = -1;
    // Only what the user confirmed fills the entity: leaving the form by
    // its title bar after a look-up is no confirmation.
    if (ShowModal(*this) != mrOk && (_Resultado == 0 || _Resultado == 1 || _Resultado == 3))
        _Resultado = -1;
    return _Resultado;
}

void TF_SEFAZ::FormShow()
{
    L_Documento->setText(NomeDocumento(_TipoDocumento));
    E_Documento->setText(_Documento);
    if (v_Height == 0)
        v_Height = height();
    Panel_Resultado->hide();
    R_endereco2->setText(QString());
    R_endereco2->setEnabled(false);
    B_Confirmar->setEnabled(false);
    resize(width(), v_Height - Panel_Resultado->sizeHint().height());
    progresso(QStringLiteral("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));
    CB_UF->setFocus();
}

void TF_SEFAZ::B_ProsseguirClick()
{
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, CB_UF->currentText());
    if ((_Resultado == 0 || _Resultado == 1) && !XMLCadastro.CEP.isEmpty()) {
        progresso(QStringLiteral("Validando CEP..."));
        switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
        case -1:
            progresso(QStringLiteral("CEP não encontrado!"));
            R_endereco2->setText(QStringLiteral("CEP não encontrado!"));
            R_endereco2->setEnabled(false);
            _Resultado = 3;
            break;
        case 0: {
            const TDadosCEP& cep = _F_CEP->Dados;
            progresso(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
            R_endereco2->setText(cep.Endereco + u' ' + cep.Bairro + u' ' + cep.Municipio + u'-' + cep.UF);
            R_endereco2->setEnabled(true);
            _Resultado = 0;
            break;
        }
        default:
            progresso(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e "
                                     "tente consultar novamente."));
            _Resultado = 9;
            break;
        }
    }
    if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
        Panel_Resultado->show();
        resize(width(), v_Height);
        B_Confirmar->setEnabled(true);
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"), mtConfirmation, {mbYes, mbNo}) == mrYes)
        CB_UF->setFocus();
    else
        SetModalResult(mrCancel);
}

void TF_SEFAZ::B_ConfirmarClick()
{
    if (R_endereco2->isChecked() && R_endereco2->isEnabled()) {
        const TDadosCEP& cep = _F_CEP->Dados;
        XMLCadastro.Endereco = cep.Endereco;
        XMLCadastro.Numero.clear();
        XMLCadastro.Bairro = cep.Bairro;
        XMLCadastro.Cidade = cep.Municipio;
        XMLCadastro.UF = cep.UF;
    }
    SetModalResult(mrOk);
}

}  // namespace zelva

// The demo company's CNPJ of a customer, whose registry answer of the day
// the demo keeps: the form as it opens, waiting for the state.
ZELVA_SCREEN(TF_SEFAZ, {.caption = "Consulta Cadastro", .openedBy = "o CNPJ de uma nova empresa e o botão SEFAZ do detalhe da entidade"},
             [] {
                 auto sefaz = std::make_unique<zelva::TF_SEFAZ>();
                 sefaz->_Documento = QStringLiteral("11.222.333/0001-81");
                 sefaz->CB_UF->setCurrentText(QStringLiteral("SP"));
                 return sefaz;
             })
