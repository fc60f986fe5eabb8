#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>

#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"

namespace zelva {

class TQuery;

// The columns of the Ravex queries as the requests carry them.
namespace ravex {

// The column's text, trimmed.
[[nodiscard]] QString campo(TQuery& q, const char* nome);
// A number column as the workstation writes it ("7500,5"); any other as its
// text; null is empty.
[[nodiscard]] QString regional(TQuery& q, const char* nome);
// The same with the services' "point": the first comma made a point.
[[nodiscard]] QString ponto(TQuery& q, const char* nome);
// Whether the record has no Ravex id yet (null, empty or 0).
[[nodiscard]] bool semId(TQuery& q, const char* nome);
// A date column as the UTC instant Ravex reads; empty for null.
[[nodiscard]] QString dataUtc(TQuery& q, const char* nome);

}  // namespace ravex

// What tells one Ravex call apart from another in the frame: its address,
// its body, its write-back and its lines, and what it does with an answer
// other than success and with an error.
struct TF_IntegracaoMonitoramentoViagens::ChamadaRavex {
    explicit ChamadaRavex(const char* nome);

    // The name the failure details and the settings stops give it.
    const char* operacao;
    // Its black line before the call; empty for none. Some show it only
    // once the settings let the call go.
    QString progresso;
    bool progressoAposParadas = false;
    // Settings stops that show their lines, set vErro and give false; the
    // others end the press with a silent abort.
    bool paradaSegue = false;
    QByteArray metodo = "POST";
    // Placeholders of the resource's path, and text following it.
    std::vector<std::pair<QString, QString>> marcadores;
    QString sufixo;
    // The JSON sent; empty sends none and records "{}".
    QString corpo;

    // On success: the reply's field holding the new id, what runs before
    // the id is written, the write, the line and the call-log row.
    QString campoId = QStringLiteral("data");
    std::function<void()> antesGravar;
    std::function<void(const QString& id)> grava;
    QString linhaSucesso;
    QColor corSucesso = TF_IntegracaoMonitoramentoViagens::kVerde;
    QString identificador;
    bool identificadorDoId = false;
    QString chave;
    bool chaveDoId = false;

    // An answer other than success: a line in the highlight colour, the
    // reply in red (with vErro set), handled as an error, false silently,
    // or nothing; then what it changes.
    enum class Outra { Destaque, Resposta, RespostaComErro, Falha, Falso, Nada } outra = Outra::Falha;
    QString linhaOutra;
    std::function<void()> aoOutra;

    // An error: its red line (the reply between the two texts) and the
    // pending text the button's row would log; then false with vErro set,
    // false alone, or a silent abort for the button's handler to log.
    enum class Erro { FalsoComErro, Falso, Aborta } erro = Erro::Falso;
    QString linhaErro;
    QString fimLinhaErro;
    QString pendente;
};

}  // namespace zelva
