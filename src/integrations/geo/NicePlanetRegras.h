#pragma once

#include <QJsonValue>
#include <QString>

#include "platform/core/DateTime.h"

namespace zelva::geo {

// The text from its start up to and including its last "}"; empty when it
// has none. Some answers of the geo-monitoring service trail text after
// their object.
[[nodiscard]] QString CortaTextoAteUltimaChave(const QString& texto);

// The 1-based position of the character's last occurrence; 0 without one.
[[nodiscard]] int PosicaoUltimoCaractere(const QString& texto, QChar caractere);

// "YYYY-MM-DD hh:mm:ss" as "DD/MM/YYYY hh:mm:ss" (a bare date as
// "DD/MM/YYYY"), the text trimmed first; empty stays empty.
[[nodiscard]] QString ConverteDataIsoParaBr(const QString& texto);

// A date of the service's answers as a moment; 0 when it is blank or does
// not read as a date.
[[nodiscard]] TDateTime DataDoServico(const QString& texto);

// {"Erro": text}: what stands for an answer that never came.
[[nodiscard]] QString MontaJsonErro(const QString& texto);

// A JSON value as the text the service means by it: numbers without a
// fraction as integers, true/false as words, null or missing as empty.
[[nodiscard]] QString TextoJson(const QJsonValue& valor);

// "Em Aberto", "Em Análise", "Respondida", "Dados Insuficientes" for the
// request states "0" to "3"; empty for any other.
[[nodiscard]] QString DescricaoSolicitacao(const QString& situacao);

// "Em Aberto", "Liberado", "Alerta", "Bloqueado" for the monitoring
// situations "0" to "3"; empty for any other.
[[nodiscard]] QString DescricaoMonitoramento(const QString& situacao);

}  // namespace zelva::geo
