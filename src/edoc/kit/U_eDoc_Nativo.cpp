/*
 * Supplies the component kit's branch of the manager factory. The creator held by registroNativo
 * builds a manager and configures its three components from the shared company parameters, so a
 * company must be loaded before it runs. The interface's operations all end in one helper that
 * raises an exception with the operation's name.
 */
#include "edoc/kit/U_eDoc_Nativo.h"

#include "edoc/common/GerenciadorEdoc.h"
#include "edoc/kit/ConfiguracaoKit.h"
#include "platform/core/Errors.h"

namespace zelva::edoc {
namespace {

// The attribute matters to the operations below that return a TNFe or a TQuery&: they have no
// return statement, and it tells the compiler that control does not come back.
[[noreturn]] void naoConstruido(const char* operacao)
{
    throw Exception(QStringLiteral("TF_eDoc_Nativo.") + QString::fromLatin1(operacao)
                    + QStringLiteral(": o gerenciador de documentos eletrônicos pelo componente fiscal ainda não está "
                                     "disponível nesta versão."));
}

// The kit branch of the factory: a new manager with its three components
// configured from the company just loaded.
const RegistroCriadorGerenciador registroNativo{RamoGerenciador::Componente, []() -> std::shared_ptr<IImplementsEdoc> {
                                                    // The constructor only makes the components, so
                                                    // configuring them is this function's part; a
                                                    // manager made elsewhere has to be configured by its
                                                    // maker.
                                                    auto nativo = std::make_shared<TF_eDoc_Nativo>();
                                                    ConfigurarComponenteNFe(nativo->spdNFe());
                                                    ConfigurarComponenteCTe(nativo->spdCTe());
                                                    ConfigurarComponenteMDFe(nativo->spdMDFe());
                                                    return nativo;
                                                }};

}  // namespace

// The three components are made with the object, so the accessors can dereference them at once. If
// making one throws, those already made are released by their unique_ptr.
TF_eDoc_Nativo::TF_eDoc_Nativo()
    : m_nfe(CriaComponenteKit(TipoComponenteKit::NFe)),
      m_cte(CriaComponenteKit(TipoComponenteKit::CTe)),
      m_mdfe(CriaComponenteKit(TipoComponenteKit::MDFe))
{
}

TF_eDoc_Nativo::~TF_eDoc_Nativo() = default;

void TF_eDoc_Nativo::parametroControleDataFaturamento(int, const QString&, int) { naoConstruido("parametroControleDataFaturamento"); }
void TF_eDoc_Nativo::gerenciarRomaneio() { naoConstruido("gerenciarRomaneio"); }
void TF_eDoc_Nativo::gerenciarCTe() { naoConstruido("gerenciarCTe"); }
void TF_eDoc_Nativo::gerenciarMDFe() { naoConstruido("gerenciarMDFe"); }
void TF_eDoc_Nativo::gerenciarViagem() { naoConstruido("gerenciarViagem"); }
void TF_eDoc_Nativo::gerenciarNFSe(int) { naoConstruido("gerenciarNFSe"); }
void TF_eDoc_Nativo::gerenciarOrdemCompra(int) { naoConstruido("gerenciarOrdemCompra"); }
TNFe TF_eDoc_Nativo::gerenciarNFe(int) { naoConstruido("gerenciarNFe"); }
void TF_eDoc_Nativo::fncSetIdentificador(const QString&) { naoConstruido("fncSetIdentificador"); }
void TF_eDoc_Nativo::fncSetEmitenteCTe(double) { naoConstruido("fncSetEmitenteCTe"); }
TQuery& TF_eDoc_Nativo::selecionarNFe() { naoConstruido("selecionarNFe"); }
TQuery& TF_eDoc_Nativo::selecionarCTe() { naoConstruido("selecionarCTe"); }

}  // namespace zelva::edoc
