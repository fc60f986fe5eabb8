#pragma once

#include <optional>

#include <QString>

// The rules every editor of purchase-note items shares: the lock boxes
// that free a computed value for typing, the checks of the ICMS, IPI and
// PIS/COFINS tax situations (which also set their rate and value edits),
// the PIS/COFINS credit base and type a CFOP allows, the entry CFOP, the
// natural-person supplier, and the relieved-ICMS split. They see the
// editor's edits and boxes through the small interfaces below, and the
// database through FatosRegras, so they run alike under a screen, a test or
// the header editor's check of a posted item.
namespace zelva {

// How an edit of the tax tabs is painted: the window white (clWindow) of an
// edit that takes input, the menu grey (clMenu) of one switched off, the
// inactive border (clInactiveBorder) of a recomputed group switched off,
// and the two faces of a value behind a lock box: freed ($AEFFFF, black
// text) or locked (clBtnFace, grey text).
enum class CorCampo { Janela, Menu, BordaInativa, Liberado, Travado };

// An edit over its field of the item.
class CampoRegras {
public:
    // The field's number; nothing when it is empty.
    [[nodiscard]] virtual std::optional<double> Valor() const = 0;
    virtual void Zera() = 0;
    virtual void Habilita(bool habilitado) = 0;
    virtual void SomenteLeitura(bool somenteLeitura) = 0;
    virtual void Colore(CorCampo cor) = 0;

protected:
    ~CampoRegras() = default;
};

// A lock box over its flag column of the item.
class CaixaRegras {
public:
    [[nodiscard]] virtual bool Marcada() const = 0;
    virtual void Marca(bool marcada) = 0;
    virtual void Habilita(bool habilitada) = 0;

protected:
    ~CaixaRegras() = default;
};

// A label over a description field of the item.
class RotuloRegras {
public:
    virtual void Descricao(const QString& texto) = 0;

protected:
    ~RotuloRegras() = default;
};

// What the checks read of the tax tables.
class FatosRegras {
public:
    struct SituacaoIcms {
        int tipoTributacao = 0;
        int diferimento = 0;
    };
    struct SituacaoIpi {
        QString operacao;
        int tipoTributacao = 0;
        int tributadoAliquotaZero = 0;
    };
    struct SituacaoPisCofins {
        QString operacao;
        int tipoTributacao = 0;
        int tributadoAliquotaZero = 0;
    };
    struct PessoaFisica {
        QString tipoEntidade;
        int permitePessoaFisica = 0;
    };
    // Nothing for a code without a row.
    [[nodiscard]] virtual std::optional<SituacaoIcms> Icms(const QString& cst) = 0;
    [[nodiscard]] virtual std::optional<SituacaoIpi> Ipi(const QString& cst) = 0;
    [[nodiscard]] virtual std::optional<SituacaoPisCofins> PisCofins(const QString& cst) = 0;
    // The CFOP's OPERACAO; nothing when the CFOP has no row.
    [[nodiscard]] virtual std::optional<QString> OperacaoCfop(double cfop) = 0;
    // The description of the credit type or base the CFOP allows; nothing
    // when it allows no such code.
    [[nodiscard]] virtual std::optional<QString> TipoCreditoCfop(double cfop, double codigo) = 0;
    [[nodiscard]] virtual std::optional<QString> BaseCreditoCfop(double cfop, double codigo) = 0;
    // RESSARCIMENTO_ST of the entry category; 0 when there is none.
    [[nodiscard]] virtual int RessarcimentoSt(double categoria) = 0;
    // The supplier's entity kind beside the CST's PERMITE_PESSOA_FISICA (a
    // null as 0); nothing when either has no row.
    [[nodiscard]] virtual std::optional<PessoaFisica> PessoaFisicaDaSituacao(const QString& cst, double fornecedor) = 0;

protected:
    ~FatosRegras() = default;
};

// How the checks tell the user: an error box, or the warning box of the
// natural-person check.
class AvisosRegras {
public:
    virtual void Erro(const QString& texto) = 0;
    virtual void Aviso(const QString& titulo, const QString& texto) = 0;

protected:
    ~AvisosRegras() = default;
};

// A box argument may be absent (nullptr): what concerns it is skipped.
class RegrasNotasEntrada {
public:
    RegrasNotasEntrada(FatosRegras& fatos, AvisosRegras& avisos) : m_fatos(fatos), m_avisos(avisos) {}

    // The edit is writable exactly while the box is checked.
    static bool HabilitaEdicaoPorCheck(CampoRegras& edit, CaixaRegras* caixa);
    // The box may be checked only while base and rate are both positive.
    static bool HabilitaEdicaoPorValores(CampoRegras& base, CampoRegras& aliquota, CampoRegras& valor,
                                         CaixaRegras* caixa);

    bool ValidaSituacaoIcms(const QString& cst, bool validar, CampoRegras& aliquota, double notaTransferencia,
                            CampoRegras& valor, CaixaRegras* caixa, const QString& categoria, double regimeEspecial);
    bool ValidaSituacaoIpi(const QString& cst, bool validar, CampoRegras& aliquota, CampoRegras& valor,
                           CaixaRegras* caixa);
    bool ValidaSituacaoPisCofins(const QString& cst, bool validar, CampoRegras& aliquotaPis, CampoRegras& valorPis,
                                 CampoRegras& aliquotaCofins, CampoRegras& valorCofins, CaixaRegras* caixaPis,
                                 CaixaRegras* caixaCofins);
    bool ValidaCfopEntrada(double cfop);
    bool ValidaTipoCreditoCfop(RotuloRegras& rotulo, double cfop, double codigo);
    bool ValidaBaseCreditoCfop(RotuloRegras& rotulo, double cfop, double codigo);
    bool ValidaPisCofinsPessoaFisica(const QString& cst, double fornecedor);

private:
    FatosRegras& m_fatos;
    AvisosRegras& m_avisos;
};

// The ICMS of a base whose tax is partly relieved: the ICMS on the reduced
// base and the relieved part, each rounded to the cent half to even; what
// comes between stays unrounded in double, as the system computes it.
void CalculaIcmsComReducao(double& valorIcms, double& valorDesonerado, double base, double aliquotaIcms,
                           double aliquotaDesoneracao);

// The CFOP as its four digits, for the messages.
[[nodiscard]] QString TextoCfop(double cfop);

}  // namespace zelva
