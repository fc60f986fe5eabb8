#pragma once

#include <memory>

#include <QString>

#include "frame/forms/C_Filter.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QAction;
class QLineEdit;
class QMenu;
class QSpinBox;
class QToolButton;

namespace zelva {

namespace net {
class HttpClient;
}

class IMVXCep;
class TDBGrid;

// The address the look-up found: the city's key in ZELVA_FIN.CIDADE, the
// IBGE code, the CEP with its hyphen, street, state, municipality and
// district.
struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP;
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// The postal-code look-up over the service of [cep] host: Consulta for one
// CEP, Pesquisa for a search by address the user chooses from. Every CEP
// found is copied into the installation's own tables (ZELVA_FIN.CEP and
// CIDADE), so that they fill up as the service is used.
class TF_CEP : public TFilter {
    Q_OBJECT
public:
    explicit TF_CEP(QWidget* parent = nullptr);
    ~TF_CEP() override;

    TDadosCEP Dados;

    QLineEdit* edtMunic;
    QLineEdit* edtUf;
    QLineEdit* edtEnd;
    QLineEdit* edtBairro;
    QSpinBox* spnLimite;
    QToolButton* B_Localizar;
    TQuery cdsResultado;  // the search's rows, held in the form alone
    TUpdateSQL UPD_Resultado;
    TDataSource dsResultado;
    TDBGrid* grdResultado;
    QMenu* PopupMenu1;
    QAction* Localizar1;
    QAction* OK1;
    QAction* Cancela1;

    // 0 when the service knows the CEP (Dados holds its address); -1 when
    // it does not, or when the text is not a CEP of nine characters with its
    // hyphen in the sixth place (the service is then not asked); 9 when the
    // call or the copy into the own tables failed. Never raises.
    [[nodiscard]] int Consulta(const QString& pCEP);
    // Shows the form modally: -2 when the user leaves without choosing,
    // otherwise what Consulta answers for the chosen row's CEP.
    [[nodiscard]] int Pesquisa();
    void Inicializa();
    // Copies Dados into the own tables: the city by state and name (created
    // when missing, its code equal to its new key), then the CEP when it is
    // not there yet. An existing CEP row is left as it is.
    void SincronizaTabelas();

    void B_LocalizarClick();
    void B_OKClick() override;
    void B_CancelaClick() override;

    // The service's client, for a test or a caller with its own HTTP client.
    void SetCliente(std::unique_ptr<IMVXCep> cliente);

private:
    [[nodiscard]] IMVXCep& servico();
    std::unique_ptr<IMVXCep> m_servico;
};

extern TF_CEP* F_CEP;

// Prepares the HTTP client of a fiscal-document form for the e-document
// server of the company (ZELVA_NFE.PARAMETROS): its base address
// ("https://" + host + ":" + port) and, in place of its extra headers, the
// session cookie "ManagerAPIWeb" with the company's CNPJ, the group, the
// user and the password. The cookie and the password never reach a log.
void ConfiguraCookieManagerEdoc(double codigoEmpresa, QString& enderecoBase, net::HttpClient& http);

}  // namespace zelva
