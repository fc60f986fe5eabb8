#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

// The rules of the payment-modality editor's pages as data: each rule reads
// the record, the title and the editor's state and gives the steps the
// editor then takes in order (write a column, show a panel, make a sheet the
// active page, caption a label, enable an item of a group...). The editor
// walks the steps with one routine; the rules know no widget. Pure.
namespace zelva {

// What the rules read. registro and titulo give a column of the modality
// record and of the title's list row (an invalid QVariant for none).
struct ContextoModalidade {
    std::function<QVariant(const QString&)> registro;
    std::function<QVariant(const QString&)> titulo;
    bool insercao = false;  // the record is a new row not yet posted
    bool edicao = false;    // the record is being edited or inserted
    QString leiaute;        // the paying bank's layout (leiaute_pagfor)
    // The Santander posting-form combo's text, as the user sees it.
    QString textoFormaLancamento;
    // A column of the payable title being edited (Codigo_Fornecedor,
    // OBSERVACAO_PAGFOR), an invalid QVariant for none.
    std::function<QVariant(const QString&)> tituloEditado;
    // The title's payee bank as the stored modality row, the supplier or
    // its first active account give it; an invalid QVariant when no row
    // comes back (the Santander posting form).
    std::function<QVariant()> bancoFavorecidoTitulo;
    // A column of ZELVA_MAT.Fornecedor for the edited title's
    // Codigo_Fornecedor (CHAVE_PIX, TIPO_CHAVE), read as PegaValorCampo does.
    std::function<QVariant(const QString&)> fornecedor;
    // NOME of a bank of ZELVA_FIN.BANCO, empty for none.
    std::function<QString(int)> nomeBanco;
};

struct Passo {
    enum class Tipo {
        Atribui,         // column alvo := valor (a null QVariant clears it)
        Visivel,         // control alvo shown (valor true) or hidden; a sheet of a page control: its tab
        Ativa,           // sheet alvo becomes the active page of its page control
        Legenda,         // caption of alvo := valor
        Habilitado,      // alvo enabled (valor true) or disabled
        Editavel,        // alvo editable and white (valor true) or read-only, out of the tab order, grey
        ItemHabilitado,  // item `item` of group alvo enabled (valor true) or disabled
        Seleciona,       // group alvo on item valor
        LimpaTexto,      // the plain edit alvo emptied
        Foco,            // alvo takes the focus
        CarregaCamposBoleto,
        AlternaEntradaCodigoBarra,  // valor "B" or "L"
        ExecutaSaida,    // the exit handler of alvo runs; only while `condicao` is shown, when one is named
        ExecutaClique,   // the click handler of alvo runs
        Mensagem,        // a message box: caption legenda, text valor, information icon
        Aviso,           // a warning box with text valor
        ConfiguraTela,   // the editor's ConfiguraTelaModalidade runs
        FechaCamposBoleto,  // the boleto field grid is closed
        TamanhoMaximo,   // the edit alvo takes at most valor characters
    };
    Tipo tipo;
    QString alvo;
    QVariant valor;
    int item = -1;
    QString condicao;
    QString legenda;

    bool operator==(const Passo&) const = default;
};

// The steps of a rule, built in order. Columns written here are what the
// rule reads afterwards, so a later step sees an earlier one.
class Passos {
public:
    explicit Passos(const ContextoModalidade& contexto) : m_contexto(contexto) {}

    [[nodiscard]] const std::vector<Passo>& lista() const { return m_passos; }

    // The record as the steps so far leave it.
    [[nodiscard]] QVariant valor(const QString& coluna) const;
    [[nodiscard]] QString texto(const QString& coluna) const { return valor(coluna).toString().trimmed(); }
    [[nodiscard]] bool vazio(const QString& coluna) const { return texto(coluna).isEmpty(); }
    [[nodiscard]] QVariant titulo(const QString& coluna) const;
    [[nodiscard]] QVariant tituloEditado(const QString& coluna) const;
    [[nodiscard]] QVariant fornecedor(const QString& coluna) const;
    [[nodiscard]] const ContextoModalidade& contexto() const { return m_contexto; }
    [[nodiscard]] QString modalidade() const { return texto(QStringLiteral("MODALIDADE_PAGAMENTO")); }
    // The code is one of a list of codes.
    [[nodiscard]] bool em(std::initializer_list<const char*> codigos) const;

    Passos& atribui(const char* coluna, const QVariant& v);
    Passos& limpa(std::initializer_list<const char*> colunas);
    Passos& naInsercao(const char* coluna, const QVariant& v);
    Passos& visivel(const QString& controle, bool sim);
    Passos& visivel(std::initializer_list<QString> controles, bool sim);
    Passos& mostra(const QString& controle) { return visivel(controle, true); }
    Passos& esconde(const QString& controle) { return visivel(controle, false); }
    Passos& ativa(const QString& folha);
    Passos& legenda(const QString& controle, const QString& texto);
    Passos& habilitado(const QString& controle, bool sim);
    Passos& habilitado(std::initializer_list<QString> controles, bool sim);
    Passos& editavel(const QString& controle, bool sim);
    Passos& editavel(std::initializer_list<QString> controles, bool sim);
    Passos& itemHabilitado(const QString& grupo, int item, bool sim);
    Passos& seleciona(const QString& grupo, int item);
    Passos& limpaTexto(const QString& controle);
    Passos& foco(const QString& controle);
    Passos& carregaCamposBoleto();
    Passos& alternaEntradaCodigoBarra(const char* modo);
    Passos& executaSaida(const QString& controle, const QString& seVisivel = {});
    Passos& executaClique(const QString& controle);
    Passos& mensagem(const QString& legenda, const QString& texto);
    Passos& aviso(const QString& texto);
    Passos& configuraTela();
    Passos& fechaCamposBoleto();
    Passos& tamanhoMaximo(const QString& controle, int tamanho);

private:
    Passos& push(Passo::Tipo tipo, QString alvo = {}, QVariant valor = {}, int item = -1, QString condicao = {},
                 QString legenda = {});

    const ContextoModalidade& m_contexto;
    std::vector<Passo> m_passos;
    std::map<QString, QVariant> m_escritos;
};

// A bank code as a number, as the registry keeps it: 33, "33" and "033" are
// the same bank; nothing for an empty or non-numeric value.
[[nodiscard]] std::optional<int> CodigoBanco(const QVariant& valor);
[[nodiscard]] bool MesmoBanco(const QVariant& valor, int banco);

}  // namespace zelva
