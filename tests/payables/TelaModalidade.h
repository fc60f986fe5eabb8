/*
 * Stands in for the screen in a round trip: contexto lends the rules read access to the maps, the
 * rules answer with a list of steps, and aplica carries those steps out on the same maps. Column
 * assignments return to the record, so a later rule can read what an earlier one wrote. Effects on
 * controls are only recorded, for the tests to inspect.
 */
#pragma once

#include <map>
#include <vector>

#include <QString>
#include <QVariant>

#include "payables/PassosModalidade.h"

// A stand-in of the modality editor for the tests of its rules: a record,
// the title's list row and what the steps leave of the screen.
namespace zelva::teste {

struct TelaModalidade {
    // Lookups convert the name to upper case but not the stored keys, so a key written here in
    // lower case would not be found.
    std::map<QString, QVariant> registro;  // upper-case column names
    std::map<QString, QVariant> titulo;
    std::map<QString, QVariant> tituloEditado;
    std::map<QString, QVariant> fornecedor;
    bool insercao = false;
    bool edicao = true;
    QString leiaute;

    // A control that no step has touched is absent from the map, and mostrado reports it as
    // hidden.
    std::map<QString, bool> visivel;
    std::map<QString, bool> habilitado;
    std::map<QString, bool> editavel;
    std::map<QString, QString> legenda;
    // Keyed by group name and item index.
    std::map<std::pair<QString, int>, bool> itens;
    std::map<QString, int> selecionado;
    std::vector<QString> ativas;  // the sheets made active, in order
    std::vector<QString> saidas;
    std::vector<QString> cliques;
    std::vector<QString> mensagens;
    std::vector<QString> avisos;
    std::vector<QString> focos;
    // These three count how often a step asked for the action; nothing is really configured,
    // loaded or closed.
    int configuracoes = 0;
    int camposBoleto = 0;
    int gradeFechada = 0;
    std::map<QString, int> tamanhos;

    QVariant bancoFavorecidoTitulo;
    std::map<int, QString> bancos;

    // The callbacks hold a pointer to this object and read the maps when called, so it must
    // outlive the context and later changes show through. The two flags and the layout are copied
    // now: changing insercao afterwards needs a new context.
    ContextoModalidade contexto() const
    {
        ContextoModalidade c;
        c.registro = [this](const QString& coluna) { return ler(registro, coluna); };
        c.titulo = [this](const QString& coluna) { return ler(titulo, coluna); };
        c.tituloEditado = [this](const QString& coluna) { return ler(tituloEditado, coluna); };
        c.fornecedor = [this](const QString& coluna) { return ler(fornecedor, coluna); };
        c.bancoFavorecidoTitulo = [this] { return bancoFavorecidoTitulo; };
        c.nomeBanco = [this](int banco) {
            const auto i = bancos.find(banco);
            return i == bancos.end() ? QString() : i->second;
        };
        c.insercao = insercao;
        c.edicao = edicao;
        c.leiaute = leiaute;
        return c;
    }

    // Gives a null value both for a column that was not set and for one a step has cleared.
    QVariant campo(const char* coluna) const { return ler(registro, QString::fromLatin1(coluna)); }
    bool mostrado(const QString& nome) const
    {
        const auto i = visivel.find(nome);
        return i != visivel.end() && i->second;
    }
    QString ativa() const { return ativas.empty() ? QString() : ativas.back(); }

    // Steps run in list order, and for the maps the last one wins: Visivel true followed by false
    // leaves the control hidden.
    void aplica(const std::vector<Passo>& passos)
    {
        for (const Passo& p : passos) {
            switch (p.tipo) {
            case Passo::Tipo::Atribui: registro[p.alvo.toUpper()] = p.valor; break;
            case Passo::Tipo::Visivel: visivel[p.alvo] = p.valor.toBool(); break;
            case Passo::Tipo::Ativa: ativas.push_back(p.alvo); break;
            case Passo::Tipo::Legenda: legenda[p.alvo] = p.valor.toString(); break;
            case Passo::Tipo::Habilitado: habilitado[p.alvo] = p.valor.toBool(); break;
            case Passo::Tipo::Editavel: editavel[p.alvo] = p.valor.toBool(); break;
            case Passo::Tipo::ItemHabilitado: itens[{p.alvo, p.item}] = p.valor.toBool(); break;
            case Passo::Tipo::Seleciona: selecionado[p.alvo] = p.valor.toInt(); break;
            // Accepted without a trace, so a test cannot see that the step occurred.
            case Passo::Tipo::LimpaTexto: break;
            case Passo::Tipo::Foco: focos.push_back(p.alvo); break;
            case Passo::Tipo::CarregaCamposBoleto: ++camposBoleto; break;
            case Passo::Tipo::AlternaEntradaCodigoBarra: break;
            case Passo::Tipo::ExecutaSaida:
                // Visibility is judged at this point of the list, so an earlier step that shows
                // the control lets the exit run, while a later one comes too late.
                if (p.condicao.isEmpty() || mostrado(p.condicao))
                    saidas.push_back(p.alvo);
                break;
            case Passo::Tipo::ExecutaClique: cliques.push_back(p.alvo); break;
            // Title and text are kept as one string, joined by a bar.
            case Passo::Tipo::Mensagem: mensagens.push_back(p.legenda + u'|' + p.valor.toString()); break;
            case Passo::Tipo::Aviso: avisos.push_back(p.valor.toString()); break;
            case Passo::Tipo::ConfiguraTela: ++configuracoes; break;
            case Passo::Tipo::FechaCamposBoleto: ++gradeFechada; break;
            case Passo::Tipo::TamanhoMaximo: tamanhos[p.alvo] = p.valor.toInt(); break;
            }
        }
    }

private:
    static QVariant ler(const std::map<QString, QVariant>& m, const QString& coluna)
    {
        const auto i = m.find(coluna.toUpper());
        return i == m.end() ? QVariant() : i->second;
    }
};

}  // namespace zelva::teste
