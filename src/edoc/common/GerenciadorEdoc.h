#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "edoc/common/IImplementsEdoc.h"

namespace zelva::edoc {

// The two transports a company's documents go by: the outside document
// server (MENSAGEIRO "M", exactly) or the component kit in process.
enum class RamoGerenciador { Servidor, Componente };

// Makes the manager of a branch. Each branch's unit registers its own; the
// kit's also sets up its components (see edoc/kit).
using CriadorGerenciador = std::function<std::shared_ptr<IImplementsEdoc>()>;

// Holds a branch's creator for its own life and puts back the one it
// replaced: a static object of the branch's unit, or a test's fake for the
// test's scope.
class RegistroCriadorGerenciador {
public:
    RegistroCriadorGerenciador(RamoGerenciador ramo, CriadorGerenciador criador);
    ~RegistroCriadorGerenciador();
    RegistroCriadorGerenciador(const RegistroCriadorGerenciador&) = delete;
    RegistroCriadorGerenciador& operator=(const RegistroCriadorGerenciador&) = delete;

private:
    RamoGerenciador m_ramo;
    CriadorGerenciador m_anterior;
};

// What the kit set-up reads of the company last loaded: the messenger
// code, the CNPJ's digits, the state, the certificate's path and password
// and the logo's path. The password stays in memory only.
struct ParametrosEdocCarregados {
    QString mensageiro;
    QString cnpj;
    QString uf;
    QString caminhoCertificado;
    QString senhaCertificado;
    QString arquivoLogo;
};

// Loads the company's settings into the unit's strings (each empty when the
// company has no parameter row); database errors reach the caller.
void CarregarParametrosEdocEmpresa(double pCodigoEmpresa);
[[nodiscard]] const ParametrosEdocCarregados& ParametrosEdoc();

// The company's messenger code, empty without a parameter row; the unit's
// strings are left alone.
[[nodiscard]] QString BuscarMensageiroEmpresa(int pCodigoEmpresa);

// Loads the company's settings and makes a new manager of its branch: the
// server's for "M" exactly, the kit's for anything else (empty, "m",
// "M ", a company without a row). The caller holds the interface while it
// uses it. A branch whose manager this version does not have raises.
[[nodiscard]] std::shared_ptr<IImplementsEdoc> CriarGerenciadorEdoc(double pCodigoEmpresa);

// The invoicing-date control a send or cancellation of a normal-emission
// note runs: the company must have opened the invoicing date ("A" or any
// situation but empty, "P" and "F"), and the note's exit date must be that
// date. Dates are "dd/mm/yyyy"; a refusal shows its error and ends the
// action silently.
void validarDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, double empresa);

}  // namespace zelva::edoc
