#pragma once

#include <memory>

#include "purchasing/NotasEntradaItemTributos.h"
#include "purchasing/U_NotasEntradaRegras.h"

// What the item rules and the tax recomputation read of the database
// ("/*PRG#6775*/", the item editor's screen), each read a statement on
// "Data_Base" whose errors reach the caller.
namespace zelva {

class TQuery;

// Each read keeps its statement prepared for the life of the object: the
// checks of an item's post run them all for every item.
class FatosRegrasBanco final : public FatosRegras {
public:
    FatosRegrasBanco();
    ~FatosRegrasBanco();
    [[nodiscard]] std::optional<SituacaoIcms> Icms(const QString& cst) override;
    [[nodiscard]] std::optional<SituacaoIpi> Ipi(const QString& cst) override;
    [[nodiscard]] std::optional<SituacaoPisCofins> PisCofins(const QString& cst) override;
    [[nodiscard]] std::optional<QString> OperacaoCfop(double cfop) override;
    [[nodiscard]] std::optional<QString> TipoCreditoCfop(double cfop, double codigo) override;
    [[nodiscard]] std::optional<QString> BaseCreditoCfop(double cfop, double codigo) override;
    [[nodiscard]] int RessarcimentoSt(double categoria) override;
    [[nodiscard]] std::optional<PessoaFisica> PessoaFisicaDaSituacao(const QString& cst, double fornecedor) override;

private:
    struct Consultas;
    std::unique_ptr<Consultas> m_consultas;
};

// The three codes' types come from one statement, and the CFOP's kind and
// the company's deductions from one each, all kept prepared: the
// recomputation runs on nearly every exit of the item editor.
class FatosTributosBanco final : public FatosTributos {
public:
    FatosTributosBanco();
    ~FatosTributosBanco();
    [[nodiscard]] TiposSituacao Tipos(const QString& icms, const QString& ipi, const QString& pisCofins) override;
    [[nodiscard]] QString TipoNatureza(double cfop) override;
    [[nodiscard]] Deducoes DeducoesEmpresa(int empresa) override;

private:
    std::unique_ptr<TQuery> m_tipos;
    std::unique_ptr<TQuery> m_natureza;
    std::unique_ptr<TQuery> m_deducoes;
};

}  // namespace zelva
