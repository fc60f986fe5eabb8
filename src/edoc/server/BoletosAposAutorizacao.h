#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "edoc/common/LogManager.h"

namespace zelva {
class TQuery;
}

// The boletos of the notes the manager just had authorised: generated and
// sent through the boleto form, or registered with the boleto service when
// the company's remittance type is one of the service's.
namespace zelva::edoc {

// The boleto form as this step drives it, never shown.
class FormularioBoletoNotas {
public:
    virtual ~FormularioBoletoNotas() = default;
    virtual void setEmpresa(double empresa) = 0;
    virtual void setNotaDevolucao(bool devolucao) = 0;
    virtual void setEnviaBoletoApenasSeNaoExistir(bool apenasSeNaoExistir) = 0;
    // 0 send, 1 resend, 2 view.
    virtual bool GerenciarGeracaoBoleto(int operacao, bool enviar, bool somenteLinhaDigitavel) = 0;
};

// The outgoing notes of the notes listed under key 7 (CODIGO_EMPRESA,
// SEQUENCIAL_NOTA_SAIDA, ORIGEM, DUPLICATA "S" when charged as trade bills,
// SEQUENCIAL_ROMANEIO with its DISTRIBUIR and MARCHANT count), newest first.
void abrirDocumentosFinanceiros(TQuery& query);

// The system's boleto form.
[[nodiscard]] std::unique_ptr<FormularioBoletoNotas> formularioBoletoSistema();

class TBoletosAposAutorizacao {
public:
    explicit TBoletosAposAutorizacao(TLogManager& log);

    // The company's remittance type ("SM" own slips; "PM", "PA", "PG" the
    // boleto service) and the service's registration of the notes' titles:
    // the manager's (its after-emission services). Without them the type is "SM".
    std::function<QString()> buscarTipoRemessaBoleto;
    std::function<void()> registrarBoletosPlugBoleto;
    std::function<std::unique_ptr<FormularioBoletoNotas>()> criarFormularioBoleto = formularioBoletoSistema;

    // The query holds the notes sent (ID_NOTA_FISCAL, SITUACAO, ORIGEM,
    // CODIGO_EMPRESA, LINHA_DIGITAVEL). Never raises: failures are logged.
    void processarBoletosAposAutorizacao(TQuery& query);
    void gerarBoletosNotas(TQuery& query, int operacao);
    // Every title group of the notes listed under key 7 is fit for boletos;
    // false with no group.
    bool verificarHomologacaoContasBoleto();

private:
    QString tipoRemessa() const;

    TLogManager& m_log;
};

}  // namespace zelva::edoc
