/*
 * Builds the real endpoints, leaving both time-outs at the defaults of the struct.
 */
#include "ai/CloudEndpoints.h"

namespace kest {

CloudEndpoints CloudEndpoints::production()
{
    CloudEndpoints e;
    e.anthropicBase = QUrl(QStringLiteral("https://api.anthropic.com/v1/"));
    e.openaiBase = QUrl(QStringLiteral("https://api.openai.com/v1/"));
    return e;
}

} // namespace kest
