<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Your streak has started!</source>
        <translation>¡Tu racha ha empezado!</translation>
    </message>
    <message>
        <source>Post more than feels comfortable</source>
        <translation>Publica más de lo que te resulta cómodo</translation>
    </message>
    <message>
        <source>When you only post when you can, growth stalls. And it&apos;s tempting to blame the algorithm, your niche or the quality of your content.</source>
        <translation>Si solo publicas cuando puedes, el crecimiento se estanca. Y es tentador culpar al algoritmo, a tu nicho o a la calidad de tu contenido.</translation>
    </message>
    <message>
        <source>The accounts bigger than yours are usually bigger for a simpler reason: they post more often, and they&apos;ve kept at it for longer.</source>
        <translation>Las cuentas más grandes que la tuya suelen serlo por una razón más simple: publican más a menudo y llevan más tiempo haciéndolo.</translation>
    </message>
    <message>
        <source>Platforms don&apos;t put a cap on you. They want as much good content as you&apos;ll give them, and every new post is shown to new people, not the same ones. The only real limit is how many good posts you can make.</source>
        <translation>Las plataformas no te ponen un límite. Quieren todo el buen contenido que les des, y cada post nuevo se muestra a gente nueva, no a la misma. El único límite real es cuántos buenos posts puedes crear.</translation>
    </message>
    <message>
        <source>You can&apos;t max out a platform. The only thing you can max out is the number of good posts you can make.</source>
        <translation>No puedes agotar una plataforma. Lo único que puedes agotar es la cantidad de buenos posts que eres capaz de crear.</translation>
    </message>
    <message>
        <source>Count how many posts you published last week, then count how many the biggest account in your space published. For the next 30 days, add one more post a day. If you run out of good ideas before you run out of time, you&apos;ve found your real constraint.</source>
        <translation>Cuenta cuántos posts publicaste la semana pasada y luego cuántos publicó la cuenta más grande de tu sector. Durante los próximos 30 días, añade un post más al día. Si te quedas sin buenas ideas antes que sin tiempo, habrás encontrado tu verdadero límite.</translation>
    </message>
    <message>
        <source>A note for you</source>
        <translation>Una nota para ti</translation>
    </message>
    <message>
        <source>Click to read</source>
        <translation>Haz clic para leer</translation>
    </message>
    <message>
        <source>Your challenge</source>
        <translation>Tu reto</translation>
    </message>
    <message>
        <source>Inspired by %@. Written in our own words.</source>
        <translation>Inspirado en %@. Escrito con nuestras propias palabras.</translation>
    </message>
    <message>
        <source>Got it, let&apos;s post more</source>
        <translation>Entendido, a publicar más</translation>
    </message>
    <message>
        <source>Read the note</source>
        <translation>Leer la nota</translation>
    </message>
    <message>
        <source>Saved review · %@</source>
        <translation>Revisión guardada · %@</translation>
    </message>
    <message>
        <source>Your draft changed since this review</source>
        <translation>Tu borrador ha cambiado desde esta revisión</translation>
    </message>
    <message>
        <source>Your post is ready. Publish it to keep your streak.</source>
        <translation>Tu post está listo. Publícalo para mantener tu racha.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Ready to post</source>
        <translation>Listo para publicar</translation>
    </message>
    <message>
        <source>Mark as ready</source>
        <translation>Marcar como listo</translation>
    </message>
    <message>
        <source>Marked as ready. Click to keep editing.</source>
        <translation>Marcado como listo. Haz clic para seguir editando.</translation>
    </message>
    <message>
        <source>Happy with this draft? Mark it as ready to post.</source>
        <translation>¿Te gusta este borrador? Márcalo como listo para publicar.</translation>
    </message>
    <message>
        <source>Publish your ready post</source>
        <translation>Publica tu post listo</translation>
    </message>
    <message>
        <source>Your post is ready. Just hit publish! 🚀</source>
        <translation>Tu post está listo. ¡Solo dale a publicar! 🚀</translation>
    </message>
    <message>
        <source>It&apos;s ready! One click and it&apos;s live.</source>
        <translation>¡Está listo! Un clic y estará publicado.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Scoring your draft…</source>
        <translation>Puntuando tu borrador…</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t score this draft.</source>
        <translation>El coach no pudo puntuar este borrador.</translation>
    </message>
    <message>
        <source>Voice match</source>
        <translation>Fidelidad a tu voz</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Conversational</source>
        <translation>Cercana</translation>
    </message>
    <message>
        <source>Funny</source>
        <translation>Divertida</translation>
    </message>
    <message>
        <source>Engaging</source>
        <translation>Participativa</translation>
    </message>
    <message>
        <source>Storyteller</source>
        <translation>Narrativa</translation>
    </message>
    <message>
        <source>Inspiring</source>
        <translation>Inspiradora</translation>
    </message>
    <message>
        <source>Credible, clear and polished. Insights and expertise.</source>
        <translation>Creíble, clara y cuidada. Ideas y experiencia.</translation>
    </message>
    <message>
        <source>Like talking to a friend. Warm, simple, human.</source>
        <translation>Como hablar con un amigo. Cálida, sencilla, humana.</translation>
    </message>
    <message>
        <source>Witty and playful. Makes people smile, then think.</source>
        <translation>Ingeniosa y juguetona. Hace sonreír y luego pensar.</translation>
    </message>
    <message>
        <source>Built to spark comments and shares.</source>
        <translation>Pensada para provocar comentarios y que se comparta.</translation>
    </message>
    <message>
        <source>Personal stories with a lesson at the end.</source>
        <translation>Historias personales con una lección al final.</translation>
    </message>
    <message>
        <source>Uplifting and motivating. Moves people to act.</source>
        <translation>Motivadora y estimulante. Mueve a la gente a actuar.</translation>
    </message>
    <message>
        <source>Your voice</source>
        <translation>Tu voz</translation>
    </message>
    <message>
        <source>The AI coach judges your drafts against this voice. You can change it for a single draft in the coach panel.</source>
        <translation>El coach de IA evalúa tus borradores según esta voz. Puedes cambiarla para un solo borrador en el panel del coach.</translation>
    </message>
    <message>
        <source>What&apos;s your voice?</source>
        <translation>¿Cuál es tu voz?</translation>
    </message>
    <message>
        <source>How do you want to sound on LinkedIn? Your AI coach will judge every draft against this voice, and talk to you in the same tone.</source>
        <translation>¿Cómo quieres sonar en LinkedIn? Tu coach de IA evaluará cada borrador según esta voz y te hablará en el mismo tono.</translation>
    </message>
    <message>
        <source>Voice for this draft</source>
        <translation>Voz para este borrador</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminada</translation>
    </message>
    <message>
        <source>Voice: %@</source>
        <translation>Voz: %@</translation>
    </message>
    <message>
        <source>The coach gives feedback for this voice. Start a new review after changing it.</source>
        <translation>El coach da feedback para esta voz. Empieza una nueva revisión después de cambiarla.</translation>
    </message>
    <message>
        <source>New review</source>
        <translation>Nueva revisión</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Then reply to talk it through. Your draft never leaves this computer.</source>
        <translation>Recibe feedback sincero y concreto sobre tu gancho, tu estructura y tu llamada a la acción. Luego responde para comentarlo. Tu borrador nunca sale de este equipo.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>Why do you say that?</source>
        <translation>¿Por qué lo dices?</translation>
    </message>
    <message>
        <source>Which fix should I do first?</source>
        <translation>¿Qué cambio hago primero?</translation>
    </message>
    <message>
        <source>What&apos;s the strongest part?</source>
        <translation>¿Cuál es la parte más fuerte?</translation>
    </message>
    <message>
        <source>Reply to your coach…</source>
        <translation>Responde a tu coach…</translation>
    </message>
    <message>
        <source>The coach discusses and guides. It won&apos;t write your post for you.</source>
        <translation>El coach comenta y orienta. No escribirá tu post por ti.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Remove translation</source>
        <translation>Quitar traducción</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Write in your language, then let the AI coach translate your draft</source>
        <translation>Escribe en tu idioma y deja que el coach de IA traduzca tu borrador</translation>
    </message>
    <message>
        <source>Translated by your AI coach, privately on this computer. Read it once before posting so it still sounds like you.</source>
        <translation>Traducido por tu coach de IA, de forma privada en este equipo. Léelo una vez antes de publicar para que siga sonando a ti.</translation>
    </message>
    <message>
        <source>Translation uses your AI coach. Activate it once and it works offline from then on.</source>
        <translation>La traducción usa tu coach de IA. Actívalo una vez y a partir de ahí funciona sin conexión.</translation>
    </message>
    <message>
        <source>Translate again</source>
        <translation>Traducir de nuevo</translation>
    </message>
    <message>
        <source>Translate: write in your own language and the coach translates your draft.</source>
        <translation>Traducir: escribe en tu idioma y el coach traduce tu borrador.</translation>
    </message>
    <message>
        <source>Translate this draft to…</source>
        <translation>Traducir este borrador a…</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Write in your language, then translate your draft</source>
        <translation>Escribe en tu idioma y luego traduce tu borrador</translation>
    </message>
    <message>
        <source>Translate to %@</source>
        <translation>Traducir a %@</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Tu borrador</translation>
    </message>
    <message>
        <source>Translated on this computer. Read it once before posting so it still sounds like you.</source>
        <translation>Traducido en este equipo. Léelo una vez antes de publicar para que siga sonando a ti.</translation>
    </message>
    <message>
        <source>Save as new draft</source>
        <translation>Guardar como nuevo borrador</translation>
    </message>
    <message>
        <source>Replace draft</source>
        <translation>Reemplazar borrador</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduciendo…</translation>
    </message>
    <message>
        <source>Couldn&apos;t translate this draft. If your system asked to download a language, try again after it finishes.</source>
        <translation>No se pudo traducir este borrador. Si tu sistema pidió descargar un idioma, inténtalo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>Meet your AI coach (optional)</source>
        <translation>Conoce a tu coach de IA (opcional)</translation>
    </message>
    <message>
        <source>When a draft is ready, the coach reads it and tells you what works, what to fix and how to make your hook stronger.</source>
        <translation>Cuando un borrador está listo, el coach lo lee y te dice qué funciona, qué corregir y cómo reforzar tu gancho.</translation>
    </message>
    <message>
        <source>**It never writes for you.** The coach only reviews and gives feedback. Every word of your post stays yours.</source>
        <translation>**Nunca escribe por ti.** El coach solo revisa y da feedback. Cada palabra de tu post sigue siendo tuya.</translation>
    </message>
    <message>
        <source>**Free and private.** It runs on your computer. Your drafts never leave it.</source>
        <translation>**Gratis y privado.** Funciona en tu equipo. Tus borradores nunca salen de él.</translation>
    </message>
    <message>
        <source>**Your choice.** Activate it now, later from **AI Coach** in the sidebar, or never. Kestrin works great without it.</source>
        <translation>**Tú decides.** Actívalo ahora, más tarde desde **Coach de IA** en la barra lateral, o nunca. Kestrin funciona genial sin él.</translation>
    </message>
    <message>
        <source>Downloading in the background (%d%%). You can keep going.</source>
        <translation>Descargando en segundo plano (%d%%). Puedes seguir.</translation>
    </message>
    <message>
        <source>Activate now (%@)</source>
        <translation>Activar ahora (%@)</translation>
    </message>
    <message>
        <source>Not interested? Just tap Next.</source>
        <translation>¿No te interesa? Pulsa Siguiente.</translation>
    </message>
    <message>
        <source>Keep your streak alive. One post today.</source>
        <translation>Mantén viva tu racha. Un post hoy.</translation>
    </message>
    <message>
        <source>What works</source>
        <translation>Qué funciona</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Clarity &amp; structure</source>
        <translation>Claridad y estructura</translation>
    </message>
    <message>
        <source>Length &amp; formatting</source>
        <translation>Extensión y formato</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Llamada a la acción</translation>
    </message>
    <message>
        <source>Top 3 fixes</source>
        <translation>Las 3 mejoras clave</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>Coach de IA</translation>
    </message>
    <message>
        <source>Review my draft</source>
        <translation>Revisar mi borrador</translation>
    </message>
    <message>
        <source>Review again</source>
        <translation>Revisar de nuevo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Starting your coach…</source>
        <translation>Iniciando tu coach…</translation>
    </message>
    <message>
        <source>Reading your draft…</source>
        <translation>Leyendo tu borrador…</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Your draft never leaves this computer.</source>
        <translation>Recibe feedback sincero y concreto sobre tu gancho, tu estructura y tu llamada a la acción. Tu borrador nunca sale de este equipo.</translation>
    </message>
    <message>
        <source>Coach: %@ · running on this computer</source>
        <translation>Coach: %@ · funcionando en este equipo</translation>
    </message>
    <message>
        <source>Get feedback before you post</source>
        <translation>Recibe feedback antes de publicar</translation>
    </message>
    <message>
        <source>A free AI coach that reviews your drafts. It runs privately on your computer, so your writing never leaves it.</source>
        <translation>Un coach de IA gratuito que revisa tus borradores. Funciona de forma privada en tu equipo, así que lo que escribes nunca sale de él.</translation>
    </message>
    <message>
        <source>Downloading your coach… %d%%</source>
        <translation>Descargando tu coach… %d%%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your coach is ready</source>
        <translation>Tu coach está listo</translation>
    </message>
    <message>
        <source>Activate AI coach (%@)</source>
        <translation>Activar el coach de IA (%@)</translation>
    </message>
    <message>
        <source>One-time download · free</source>
        <translation>Descarga única · gratis</translation>
    </message>
    <message>
        <source>Your AI writing coach</source>
        <translation>Tu coach de escritura con IA</translation>
    </message>
    <message>
        <source>Before you publish, the coach reviews your hook, structure, length and call to action, and gives you 3 concrete fixes. It never rewrites your post.</source>
        <translation>Antes de publicar, el coach revisa tu gancho, tu estructura, la extensión y la llamada a la acción, y te da 3 mejoras concretas. Nunca reescribe tu post.</translation>
    </message>
    <message>
        <source>Using the Qwen 3.5 model already installed on this computer (%@).</source>
        <translation>Usando el modelo Qwen 3.5 ya instalado en este equipo (%@).</translation>
    </message>
    <message>
        <source>Model: %@ · stored privately in Kestrin.</source>
        <translation>Modelo: %@ · guardado de forma privada en Kestrin.</translation>
    </message>
    <message>
        <source>Review my latest draft</source>
        <translation>Revisar mi último borrador</translation>
    </message>
    <message>
        <source>Remove model</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>Private: the model runs on your computer. Your drafts are never uploaded.</source>
        <translation>Privado: el modelo funciona en tu equipo. Tus borradores nunca se suben.</translation>
    </message>
    <message>
        <source>Free: no account, no API key, no subscription.</source>
        <translation>Gratis: sin cuenta, sin clave de API, sin suscripción.</translation>
    </message>
    <message>
        <source>Works offline once it&apos;s downloaded.</source>
        <translation>Funciona sin conexión una vez descargado.</translation>
    </message>
    <message>
        <source>Powered by Qwen 3.5, an open model (Apache 2.0).</source>
        <translation>Con la tecnología de Qwen 3.5, un modelo abierto (Apache 2.0).</translation>
    </message>
    <message>
        <source>Open-source licenses</source>
        <translation>Licencias de código abierto</translation>
    </message>
    <message>
        <source>Get feedback on this draft</source>
        <translation>Recibe feedback sobre este borrador</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Your coach is ready. Get feedback on today&apos;s draft before you post.</source>
        <translation>Tu coach está listo. Recibe feedback sobre el borrador de hoy antes de publicar.</translation>
    </message>
    <message>
        <source>Review today&apos;s draft</source>
        <translation>Revisar el borrador de hoy</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>The coach engine didn&apos;t start.</source>
        <translation>El motor del coach no se inició.</translation>
    </message>
    <message>
        <source>Not enough free disk space. The coach needs about %@.</source>
        <translation>No hay suficiente espacio libre en el disco. El coach necesita unos %@.</translation>
    </message>
    <message>
        <source>Activate the AI coach first.</source>
        <translation>Activa primero el coach de IA.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Modo concentración</translation>
    </message>
    <message>
        <source>Play calm music while you write</source>
        <translation>Pon música tranquila mientras escribes</translation>
    </message>
    <message>
        <source>Write in focus mode</source>
        <translation>Escribir en modo concentración</translation>
    </message>
    <message>
        <source>Full screen, no distractions, with calm music</source>
        <translation>Pantalla completa, sin distracciones, con música tranquila</translation>
    </message>
    <message>
        <source>Compose</source>
        <translation>Redactar</translation>
    </message>
    <message>
        <source>Focus music</source>
        <translation>Música para concentrarte</translation>
    </message>
    <message>
        <source>Stop music</source>
        <translation>Parar música</translation>
    </message>
    <message>
        <source>Exit focus</source>
        <translation>Salir del modo concentración</translation>
    </message>
    <message>
        <source>Exit focus (Esc)</source>
        <translation>Salir del modo concentración (Esc)</translation>
    </message>
    <message>
        <source>Focus mode (Ctrl+Shift+F)</source>
        <translation>Modo concentración (Ctrl+Shift+F)</translation>
    </message>
    <message>
        <source>Lo-fi Study</source>
        <translation>Lo-fi para estudiar</translation>
    </message>
    <message>
        <source>Piano Rain</source>
        <translation>Piano y lluvia</translation>
    </message>
    <message>
        <source>Deep Focus</source>
        <translation>Concentración profunda</translation>
    </message>
    <message>
        <source>Café Jazz</source>
        <translation>Jazz de café</translation>
    </message>
    <message>
        <source>Forest Morning</source>
        <translation>Mañana en el bosque</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar feedback…</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Love it</source>
        <translation>Me encanta</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>What would make Kestrin better for you?</source>
        <translation>¿Qué haría que Kestrin fuera mejor para ti?</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>¿Qué pasó y qué esperabas?</translation>
    </message>
    <message>
        <source>What do you like most about Kestrin?</source>
        <translation>¿Qué es lo que más te gusta de Kestrin?</translation>
    </message>
    <message>
        <source>Tell me anything.</source>
        <translation>Cuéntame lo que quieras.</translation>
    </message>
    <message>
        <source>Your message is copied, then LinkedIn opens so you can send it to me.</source>
        <translation>Tu mensaje se copia y luego se abre LinkedIn para que me lo envíes.</translation>
    </message>
    <message>
        <source>Send on LinkedIn</source>
        <translation>Enviar por LinkedIn</translation>
    </message>
    <message>
        <source>Tell me what you think</source>
        <translation>Dime qué opinas</translation>
    </message>
    <message>
        <source>I&apos;m %@, I made Kestrin, and I read every message. Your ideas decide what comes in the next version.</source>
        <translation>Soy %@, he creado Kestrin y leo todos los mensajes. Tus ideas deciden lo que llega en la próxima versión.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Ya casi está</translation>
    </message>
    <message>
        <source>Your message is on the clipboard.</source>
        <translation>Tu mensaje está en el portapapeles.</translation>
    </message>
    <message>
        <source>On my LinkedIn profile, click **Message**.</source>
        <translation>En mi perfil de LinkedIn, haz clic en **Enviar mensaje**.</translation>
    </message>
    <message>
        <source>Paste it with **Ctrl+V** and hit send. Thank you!</source>
        <translation>Pégalo con **Ctrl+V** y envíalo. ¡Gracias!</translation>
    </message>
    <message>
        <source>Don&apos;t see a Message button? Click **Connect**, add a note and paste your message there.</source>
        <translation>¿No ves el botón Enviar mensaje? Haz clic en **Conectar**, añade una nota y pega ahí tu mensaje.</translation>
    </message>
    <message>
        <source>Open LinkedIn again</source>
        <translation>Abrir LinkedIn de nuevo</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Borrar mensaje</translation>
    </message>
    <message>
        <source>Hi %@! Feedback on Kestrin</source>
        <translation>¡Hola, %@! Feedback sobre Kestrin</translation>
    </message>
    <message>
        <source>Keep your %d-day streak alive. One post today.</source>
        <translation>Mantén viva tu racha de %d días. Un post hoy.</translation>
    </message>
    <message>
        <source>%d of %d · 1 day left</source>
        <translation>%d de %d · queda 1 día</translation>
    </message>
    <message>
        <source>%d of %d · %d days left</source>
        <translation>%d de %d · quedan %d días</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>posts</source>
        <translation>posts</translation>
    </message>
    <message>
        <source>weeks in a row</source>
        <translation>semanas seguidas</translation>
    </message>
    <message>
        <source>of 2 saved</source>
        <translation>de 2 guardados</translation>
    </message>
    <message>
        <source>days publishing</source>
        <translation>días publicando</translation>
    </message>
    <message>
        <source>days writing</source>
        <translation>días escribiendo</translation>
    </message>
    <message>
        <source>%d-day streak</source>
        <translation>Racha de %d días</translation>
    </message>
    <message>
        <source>Level %d · %@</source>
        <translation>Nivel %d · %@</translation>
    </message>
    <message>
        <source>Today&apos;s goal done</source>
        <translation>Meta de hoy cumplida</translation>
    </message>
    <message>
        <source>Today: %@</source>
        <translation>Hoy: %@</translation>
    </message>
    <message>
        <source>Open Kestrin</source>
        <translation>Abrir Kestrin</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nuevo borrador</translation>
    </message>
    <message>
        <source>Capture Idea</source>
        <translation>Anotar idea</translation>
    </message>
    <message>
        <source>Snooze Bubble 30 min (%d left)</source>
        <translation>Posponer burbuja 30 min (quedan %d)</translation>
    </message>
    <message>
        <source>No Snoozes Left Today</source>
        <translation>No quedan aplazamientos hoy</translation>
    </message>
    <message>
        <source>Get update news: follow %@ on LinkedIn</source>
        <translation>Entérate de las actualizaciones: sigue a %@ en LinkedIn</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Tour de bienvenida</translation>
    </message>
    <message>
        <source>Quit Kestrin</source>
        <translation>Salir de Kestrin</translation>
    </message>
    <message>
        <source>Don&apos;t let %d days fall… 🥺</source>
        <translation>No dejes caer %d días… 🥺</translation>
    </message>
    <message>
        <source>Even three lines count. Please?</source>
        <translation>Hasta tres líneas cuentan. ¿Por favor?</translation>
    </message>
    <message>
        <source>Last call for today ✈️</source>
        <translation>Última llamada por hoy ✈️</translation>
    </message>
    <message>
        <source>Your %d-day streak is at risk!</source>
        <translation>¡Tu racha de %d días está en peligro!</translation>
    </message>
    <message>
        <source>Tick tock… still time to ship.</source>
        <translation>Tic tac… aún hay tiempo para publicar.</translation>
    </message>
    <message>
        <source>Quick post before bed?</source>
        <translation>¿Un post rápido antes de dormir?</translation>
    </message>
    <message>
        <source>Still time to ship today!</source>
        <translation>¡Aún hay tiempo para publicar hoy!</translation>
    </message>
    <message>
        <source>Tick tock… quick post?</source>
        <translation>Tic tac… ¿un post rápido?</translation>
    </message>
    <message numerus="yes">
        <source>%d more words. You&apos;ve got this!</source>
        <translation>
            <numerusform>%d palabra más. ¡Tú puedes!</numerusform>
            <numerusform>%d palabras más. ¡Tú puedes!</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft&apos;s warm. Let&apos;s finish it!</source>
        <translation>Tu borrador te espera. ¡A terminarlo!</translation>
    </message>
    <message>
        <source>So close. Hit publish!</source>
        <translation>Casi lo tienes. ¡Dale a publicar!</translation>
    </message>
    <message>
        <source>Draft&apos;s warm. Ship it!</source>
        <translation>Tu borrador te espera. ¡Publícalo!</translation>
    </message>
    <message>
        <source>Publish today to hit %d this week!</source>
        <translation>¡Publica hoy para llegar a %d esta semana!</translation>
    </message>
    <message>
        <source>Your week needs one more post!</source>
        <translation>¡A tu semana le falta un post!</translation>
    </message>
    <message>
        <source>Ready to ship today&apos;s post?</source>
        <translation>¿Publicamos el post de hoy?</translation>
    </message>
    <message>
        <source>One post. That&apos;s it. Let&apos;s go!</source>
        <translation>Un post. Nada más. ¡Vamos!</translation>
    </message>
    <message>
        <source>Got 15 minutes? Let&apos;s write.</source>
        <translation>¿Tienes 15 minutos? A escribir.</translation>
    </message>
    <message>
        <source>Just %d words today. Easy!</source>
        <translation>Solo %d palabras hoy. ¡Pan comido!</translation>
    </message>
    <message>
        <source>Today&apos;s prompt is a good one…</source>
        <translation>El tema de hoy promete…</translation>
    </message>
    <message>
        <source>Got 10 minutes? Let&apos;s write.</source>
        <translation>¿Tienes 10 minutos? A escribir.</translation>
    </message>
    <message>
        <source>30 min (%d left)</source>
        <translation>30 min (quedan %d)</translation>
    </message>
    <message>
        <source>No snoozes left</source>
        <translation>No quedan aplazamientos</translation>
    </message>
    <message>
        <source>+%d XP</source>
        <translation>+%d XP</translation>
    </message>
    <message>
        <source>You earned a streak freeze</source>
        <translation>Has ganado un protector de racha</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Sigue así</translation>
    </message>
    <message>
        <source>Shipped! 🚀</source>
        <translation>¡Publicado! 🚀</translation>
    </message>
    <message>
        <source>Goal done for today!</source>
        <translation>¡Meta de hoy cumplida!</translation>
    </message>
    <message numerus="yes">
        <source>%d words</source>
        <translation>
            <numerusform>%d palabra</numerusform>
            <numerusform>%d palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>New draft (Ctrl+N)</source>
        <translation>Nuevo borrador (Ctrl+N)</translation>
    </message>
    <message>
        <source>Level %d</source>
        <translation>Nivel %d</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>%d / %d XP to level %d</source>
        <translation>%d / %d XP para el nivel %d</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Ideas</source>
        <translation>Ideas</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Borradores</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Publicado</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Buenos días</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Buenas tardes</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Buenas noches</translation>
    </message>
    <message>
        <source>You shipped today. Enjoy the rest of your day.</source>
        <translation>Hoy ya publicaste. Disfruta del resto del día.</translation>
    </message>
    <message>
        <source>Writing goal done. Nice work.</source>
        <translation>Meta de escritura cumplida. Buen trabajo.</translation>
    </message>
    <message numerus="yes">
        <source>Publish today to hit %d posts this week.</source>
        <translation>
            <numerusform>Publica hoy para llegar a %d post esta semana.</numerusform>
            <numerusform>Publica hoy para llegar a %d posts esta semana.</numerusform>
        </translation>
    </message>
    <message>
        <source>One post today starts your streak.</source>
        <translation>Un post hoy y empieza tu racha.</translation>
    </message>
    <message numerus="yes">
        <source>Write %d more words to keep your streak.</source>
        <translation>
            <numerusform>Escribe %d palabra más para mantener tu racha.</numerusform>
            <numerusform>Escribe %d palabras más para mantener tu racha.</numerusform>
        </translation>
    </message>
    <message>
        <source>Continue “%@”</source>
        <translation>Continuar “%@”</translation>
    </message>
    <message>
        <source>Open your draft</source>
        <translation>Abrir tu borrador</translation>
    </message>
    <message>
        <source>Start today&apos;s post</source>
        <translation>Empezar el post de hoy</translation>
    </message>
    <message>
        <source>Today&apos;s goal</source>
        <translation>Meta de hoy</translation>
    </message>
    <message>
        <source>Publish one post</source>
        <translation>Publica un post</translation>
    </message>
    <message>
        <source>Done. See you tomorrow!</source>
        <translation>Hecho. ¡Nos vemos mañana!</translation>
    </message>
    <message>
        <source>Write it, preview it, ship it.</source>
        <translation>Escríbelo, previsualízalo, publícalo.</translation>
    </message>
    <message>
        <source>Write %d words</source>
        <translation>Escribe %d palabras</translation>
    </message>
    <message>
        <source>%d written today</source>
        <translation>%d escritas hoy</translation>
    </message>
    <message>
        <source>Publish %d× this week</source>
        <translation>Publica %d× esta semana</translation>
    </message>
    <message>
        <source>Publish today to stay on track</source>
        <translation>Publica hoy para no perder el ritmo</translation>
    </message>
    <message>
        <source>Today&apos;s prompt</source>
        <translation>Tema de hoy</translation>
    </message>
    <message>
        <source>Another prompt</source>
        <translation>Otro tema</translation>
    </message>
    <message>
        <source>Write about this</source>
        <translation>Escribir sobre esto</translation>
    </message>
    <message>
        <source>Save as idea</source>
        <translation>Guardar como idea</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Streak freezes: they protect your streak if you miss a day. Earn one every 7-day streak.</source>
        <translation>Protectores de racha: protegen tu racha si te saltas un día. Ganas uno por cada racha de 7 días.</translation>
    </message>
    <message>
        <source>Idea inbox</source>
        <translation>Bandeja de ideas</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I anywhere</source>
        <translation>Ctrl+Alt+I desde cualquier lugar</translation>
    </message>
    <message>
        <source>Jot an idea and press Return</source>
        <translation>Anota una idea y pulsa Intro</translation>
    </message>
    <message>
        <source>No ideas yet. Capture them the moment they show up.</source>
        <translation>Aún no hay ideas. Anótalas en cuanto aparezcan.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>New idea…</source>
        <translation>Nueva idea…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Start a draft</source>
        <translation>Empezar un borrador</translation>
    </message>
    <message>
        <source>Your idea inbox is empty</source>
        <translation>Tu bandeja de ideas está vacía</translation>
    </message>
    <message>
        <source>No drafts yet</source>
        <translation>Aún no hay borradores</translation>
    </message>
    <message>
        <source>Nothing shipped yet</source>
        <translation>Aún no has publicado nada</translation>
    </message>
    <message>
        <source>Press Ctrl+Alt+I from any app to capture an idea before it disappears.</source>
        <translation>Pulsa Ctrl+Alt+I desde cualquier app para anotar una idea antes de que se te escape.</translation>
    </message>
    <message>
        <source>Every great post starts as a messy draft. Start one now.</source>
        <translation>Todo gran post empieza como un borrador desordenado. Empieza uno ahora.</translation>
    </message>
    <message>
        <source>Your first published post will land here. It&apos;s closer than you think.</source>
        <translation>Tu primer post publicado aparecerá aquí. Está más cerca de lo que crees.</translation>
    </message>
    <message>
        <source>Describe the idea…</source>
        <translation>Describe la idea…</translation>
    </message>
    <message>
        <source>Start with a hook. The first line is all most people read.</source>
        <translation>Empieza con un gancho. La primera línea es lo único que lee la mayoría.</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B): Unicode bold that survives on LinkedIn</source>
        <translation>Negrita (Ctrl+B): negrita Unicode que se mantiene en LinkedIn</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Cursiva (Ctrl+I)</translation>
    </message>
    <message>
        <source>Bullets (Ctrl+L)</source>
        <translation>Viñetas (Ctrl+L)</translation>
    </message>
    <message>
        <source>Insert arrow</source>
        <translation>Insertar flecha</translation>
    </message>
    <message>
        <source>Emoji (Ctrl+;)</source>
        <translation>Emoji (Ctrl+;)</translation>
    </message>
    <message>
        <source>Show preview</source>
        <translation>Mostrar vista previa</translation>
    </message>
    <message>
        <source>Move back to drafts</source>
        <translation>Devolver a borradores</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Turn into draft  +10 XP</source>
        <translation>Convertir en borrador  +10 XP</translation>
    </message>
    <message>
        <source>I posted it already</source>
        <translation>Ya lo publiqué</translation>
    </message>
    <message>
        <source>Publish on LinkedIn</source>
        <translation>Publicar en LinkedIn</translation>
    </message>
    <message>
        <source>Shipped %@</source>
        <translation>Publicado el %@</translation>
    </message>
    <message>
        <source>Open post</source>
        <translation>Abrir post</translation>
    </message>
    <message>
        <source>Did it go live?</source>
        <translation>¿Ya está publicado?</translation>
    </message>
    <message>
        <source>Your post is on the clipboard and LinkedIn is opening. If the box is empty, press Ctrl+V. Once it&apos;s live, come back and claim your XP.</source>
        <translation>Tu post está en el portapapeles y LinkedIn se está abriendo. Si el cuadro está vacío, pulsa Ctrl+V. Cuando esté publicado, vuelve y reclama tus XP.</translation>
    </message>
    <message>
        <source>Post link (optional)</source>
        <translation>Enlace del post (opcional)</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Todavía no</translation>
    </message>
    <message>
        <source>It&apos;s live!</source>
        <translation>¡Ya está publicado!</translation>
    </message>
    <message>
        <source>Meet Kestrin</source>
        <translation>Conoce Kestrin</translation>
    </message>
    <message>
        <source>Writing a LinkedIn post isn&apos;t the hard part. Hitting **Publish** is. Kestrin is a notepad, a streak and a little paper plane that won&apos;t let you forget, so you actually show up, day after day.</source>
        <translation>Escribir un post de LinkedIn no es lo difícil. Lo difícil es darle a **Publicar**. Kestrin es un bloc de notas, una racha y un pequeño avión de papel que no te deja olvidarlo, para que aparezcas de verdad, día tras día.</translation>
    </message>
    <message>
        <source>Ready to make posting a habit? It takes one minute to set up.</source>
        <translation>¿Convertimos publicar en un hábito? Se configura en un minuto.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <source>**Capture** ideas the moment they show up with `Ctrl+Alt+I`, from any app.</source>
        <translation>**Anota** ideas en cuanto aparezcan con `Ctrl+Alt+I`, desde cualquier app.</translation>
    </message>
    <message>
        <source>**Write** in a calm editor with a live feed preview that shows where “…see more” cuts your hook.</source>
        <translation>**Escribe** en un editor tranquilo con una vista previa del feed en vivo que muestra dónde “…ver más” corta tu gancho.</translation>
    </message>
    <message>
        <source>**Publish** in one click: Kestrin opens LinkedIn with your post ready to go.</source>
        <translation>**Publica** con un clic: Kestrin abre LinkedIn con tu post listo.</translation>
    </message>
    <message>
        <source>**Level up**: earn XP, grow your streak, climb from Paper Plane to In Orbit.</source>
        <translation>**Sube de nivel**: gana XP, haz crecer tu racha y asciende de Avión de papel a En órbita.</translation>
    </message>
    <message>
        <source>Pick your pace</source>
        <translation>Elige tu ritmo</translation>
    </message>
    <message>
        <source>Consistency beats intensity. Choose a goal you can keep for months, not days. You can change it anytime.</source>
        <translation>La constancia gana a la intensidad. Elige una meta que puedas mantener durante meses, no días. Puedes cambiarla cuando quieras.</translation>
    </message>
    <message>
        <source>I&apos;ll bug you (nicely)</source>
        <translation>Te insistiré (con cariño)</translation>
    </message>
    <message>
        <source>If today&apos;s goal isn&apos;t done, I&apos;ll float over your screen as a little bubble until it is. Click me to jump straight into your draft.</source>
        <translation>Si la meta de hoy no está cumplida, flotaré sobre tu pantalla como una pequeña burbuja hasta que lo esté. Haz clic en mí para ir directo a tu borrador.</translation>
    </message>
    <message>
        <source>Show the bubble</source>
        <translation>Mostrar la burbuja</translation>
    </message>
    <message>
        <source>Bubble shows up after</source>
        <translation>La burbuja aparece a partir de</translation>
    </message>
    <message>
        <source>Morning post idea</source>
        <translation>Idea de post por la mañana</translation>
    </message>
    <message>
        <source>Streak-at-risk alert</source>
        <translation>Aviso de racha en peligro</translation>
    </message>
    <message>
        <source>Notifications on</source>
        <translation>Notificaciones activadas</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Permitir notificaciones</translation>
    </message>
    <message>
        <source>Open Kestrin at login</source>
        <translation>Abrir Kestrin al iniciar sesión</translation>
    </message>
    <message>
        <source>Make the preview yours</source>
        <translation>Personaliza la vista previa</translation>
    </message>
    <message>
        <source>Your name and headline only power the feed preview, so you see your post the way your network will. Everything stays on this computer.</source>
        <translation>Tu nombre y tu titular solo se usan en la vista previa del feed, para que veas tu post como lo verá tu red. Todo se queda en este equipo.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your headline (e.g. Product designer · Helping teams ship)</source>
        <translation>Tu titular (p. ej., Diseñadora de producto · Ayudo a equipos a lanzar productos)</translation>
    </message>
    <message>
        <source>One more thing</source>
        <translation>Una cosa más</translation>
    </message>
    <message>
        <source>Kestrin is made by **%@**. I love creating cool stuff, and I share everything I build on LinkedIn, including every new version of Kestrin.</source>
        <translation>Kestrin está hecho por **%@**. Me encanta crear cosas geniales y comparto todo lo que construyo en LinkedIn, incluida cada nueva versión de Kestrin.</translation>
    </message>
    <message>
        <source>Kestrin gets better every few weeks, and every new version is announced on my LinkedIn first. **Follow me so you know when an update is live.**</source>
        <translation>Kestrin mejora cada pocas semanas, y cada nueva versión se anuncia primero en mi LinkedIn. **Sígueme para saber cuándo hay una actualización.**</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Start shipping 🚀</source>
        <translation>Empezar a publicar 🚀</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Hecho por %@</translation>
    </message>
    <message>
        <source>FEED PREVIEW</source>
        <translation>VISTA PREVIA DEL FEED</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>Your post will appear here. Start with a strong first line: it&apos;s all people see before they decide to click.</source>
        <translation>Tu post aparecerá aquí. Empieza con una primera línea potente: es lo único que la gente ve antes de decidir si hace clic.</translation>
    </message>
    <message>
        <source>… see more</source>
        <translation>… ver más</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Recomendar</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentar</translation>
    </message>
    <message>
        <source>Repost</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>%d / %d characters</source>
        <translation>%d / %d caracteres</translation>
    </message>
    <message>
        <source>First %d characters show before “…see more”. Make them count.</source>
        <translation>Los primeros %d caracteres se ven antes de “…ver más”. Haz que cuenten.</translation>
    </message>
    <message>
        <source>The whole post fits above the fold.</source>
        <translation>El post entero se ve sin cortes.</translation>
    </message>
    <message numerus="yes">
        <source>Opening line is punchy (%d chars).</source>
        <translation>
            <numerusform>La primera línea tiene gancho (%d carácter).</numerusform>
            <numerusform>La primera línea tiene gancho (%d caracteres).</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening line is long (%d chars). Try breaking it up.</source>
        <translation>La primera línea es larga (%d caracteres). Prueba a dividirla.</translation>
    </message>
    <message>
        <source>Saved to your idea inbox · +5 XP</source>
        <translation>Guardado en tu bandeja de ideas · +5 XP</translation>
    </message>
    <message>
        <source>Capture a post idea…</source>
        <translation>Anota una idea para un post…</translation>
    </message>
    <message>
        <source>Return to save · Esc to close</source>
        <translation>Intro para guardar · Esc para cerrar</translation>
    </message>
    <message>
        <source>Today&apos;s post idea</source>
        <translation>Idea de post para hoy</translation>
    </message>
    <message>
        <source>Your %d-day streak is at risk</source>
        <translation>Tu racha de %d días está en peligro</translation>
    </message>
    <message>
        <source>Still time to ship today</source>
        <translation>Aún hay tiempo para publicar hoy</translation>
    </message>
    <message>
        <source>One post keeps it alive. Even three honest lines count.</source>
        <translation>Un post la mantiene viva. Hasta tres líneas sinceras cuentan.</translation>
    </message>
    <message>
        <source>Write %d words to keep your streak going.</source>
        <translation>Escribe %d palabras para mantener tu racha.</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Mejor racha</translation>
    </message>
    <message>
        <source>Weekly goal</source>
        <translation>Meta semanal</translation>
    </message>
    <message>
        <source>Freezes</source>
        <translation>Protectores</translation>
    </message>
    <message>
        <source>%d XP total · %d XP to level %d</source>
        <translation>%d XP en total · %d XP para el nivel %d</translation>
    </message>
    <message>
        <source>Lv %d</source>
        <translation>Nv. %d</translation>
    </message>
    <message>
        <source>How you earn XP: +1 per 10 words written (up to 60 a day) · +5 per idea · +10 when an idea becomes a draft · +25 for completing your daily goal · +100 for publishing, plus 10 per streak day (up to +100).</source>
        <translation>Cómo ganas XP: +1 por cada 10 palabras escritas (hasta 60 al día) · +5 por idea · +10 cuando una idea se convierte en borrador · +25 por cumplir tu meta diaria · +100 por publicar, más 10 por cada día de racha (hasta +100).</translation>
    </message>
    <message>
        <source>Last 16 weeks</source>
        <translation>Últimas 16 semanas</translation>
    </message>
    <message>
        <source>Wrote</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Freeze used</source>
        <translation>Protector usado</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>published %d</source>
        <translation>%d publicados</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Morning prompt</source>
        <translation>Tema de la mañana</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activadas</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Show the bubble until I hit my goal</source>
        <translation>Mostrar la burbuja hasta cumplir mi meta</translation>
    </message>
    <message>
        <source>Bubble appears after</source>
        <translation>La burbuja aparece a partir de</translation>
    </message>
    <message>
        <source>Hide the bubble when sharing my screen</source>
        <translation>Ocultar la burbuja al compartir mi pantalla</translation>
    </message>
    <message>
        <source>Show bubble now</source>
        <translation>Mostrar la burbuja ahora</translation>
    </message>
    <message>
        <source>Reset bubble position</source>
        <translation>Restablecer posición de la burbuja</translation>
    </message>
    <message>
        <source>Bubble</source>
        <translation>Burbuja</translation>
    </message>
    <message>
        <source>A paper plane that floats over every app until today&apos;s goal is done. You can snooze it twice a day.</source>
        <translation>Un avión de papel que flota sobre todas las apps hasta que cumples la meta de hoy. Puedes posponerlo dos veces al día.</translation>
    </message>
    <message>
        <source>Feed preview</source>
        <translation>Vista previa del feed</translation>
    </message>
    <message>
        <source>Your headline</source>
        <translation>Tu titular</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Show welcome tour</source>
        <translation>Mostrar tour de bienvenida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Your drafts stay on this computer.</source>
        <translation>Tus borradores se quedan en este equipo.</translation>
    </message>
    <message>
        <source>Publish every day</source>
        <translation>Publica todos los días</translation>
    </message>
    <message>
        <source>Hard mode. One post a day keeps the streak alive.</source>
        <translation>Modo difícil. Un post al día mantiene viva la racha.</translation>
    </message>
    <message>
        <source>Write daily, publish %d× a week</source>
        <translation>Escribe a diario, publica %d× por semana</translation>
    </message>
    <message>
        <source>Build the habit with a daily word goal, ship on your schedule.</source>
        <translation>Crea el hábito con una meta diaria de palabras y publica a tu ritmo.</translation>
    </message>
    <message>
        <source>Publish %d× a week</source>
        <translation>Publica %d× por semana</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Palabras al día</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>YO</translation>
    </message>
    <message>
        <source>Write %d words daily · publish %d× a week</source>
        <translation>Escribe %d palabras al día · publica %d× por semana</translation>
    </message>
    <message>
        <source>Empty idea</source>
        <translation>Idea vacía</translation>
    </message>
    <message>
        <source>Untitled draft</source>
        <translation>Borrador sin título</translation>
    </message>
    <message>
        <source>Follow for new versions →</source>
        <translation>Sígueme para ver novedades →</translation>
    </message>
    <message>
        <source>Follow %@ on LinkedIn</source>
        <translation>Sigue a %@ en LinkedIn</translation>
    </message>
    <message>
        <source>Want to know when a new version is out? Follow me on LinkedIn. I announce every update there.</source>
        <translation>¿Quieres saber cuándo sale una nueva versión? Sígueme en LinkedIn. Allí anuncio cada actualización.</translation>
    </message>
    <message>
        <source>Follow on LinkedIn</source>
        <translation>Seguir en LinkedIn</translation>
    </message>
    <message>
        <source>Paper Plane</source>
        <translation>Avión de papel</translation>
    </message>
    <message>
        <source>Glider</source>
        <translation>Planeador</translation>
    </message>
    <message>
        <source>Propeller</source>
        <translation>Avioneta</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Supersonic</source>
        <translation>Supersónico</translation>
    </message>
    <message>
        <source>In Orbit</source>
        <translation>En órbita</translation>
    </message>
    <message>
        <source>%d active</source>
        <translation>%d activas</translation>
    </message>
    <message>
        <source>A call to action added to the end of your post when you publish: your newsletter, a free download, a follow. Your draft stays exactly as you wrote it. With two or more, Kestrin picks one at random for each post.</source>
        <translation>Una llamada a la acción que se añade al final de tu post al publicarlo: tu newsletter, una descarga gratuita, una invitación a seguirte. Tu borrador queda exactamente como lo escribiste. Con dos o más, Kestrin elige una al azar para cada post.</translation>
    </message>
    <message>
        <source>Add a call to action to the end of every post you publish. It&apos;s never part of your draft.</source>
        <translation>Añade una llamada a la acción al final de cada post que publiques. Nunca forma parte de tu borrador.</translation>
    </message>
    <message>
        <source>Add a signature when I publish</source>
        <translation>Añadir una firma al publicar</translation>
    </message>
    <message>
        <source>Add a signature</source>
        <translation>Añadir una firma</translation>
    </message>
    <message>
        <source>Added when you publish:</source>
        <translation>Se añade al publicar:</translation>
    </message>
    <message>
        <source>Copy with signature</source>
        <translation>Copiar con firma</translation>
    </message>
    <message>
        <source>Edit signatures…</source>
        <translation>Editar firmas…</translation>
    </message>
    <message>
        <source>Follow me</source>
        <translation>Sígueme</translation>
    </message>
    <message>
        <source>Free guide</source>
        <translation>Guía gratuita</translation>
    </message>
    <message>
        <source>Includes your signature</source>
        <translation>Incluye tu firma</translation>
    </message>
    <message>
        <source>Name (e.g. Newsletter)</source>
        <translation>Nombre (p. ej., Newsletter)</translation>
    </message>
    <message>
        <source>New signature</source>
        <translation>Nueva firma</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>No signature for this post</source>
        <translation>Sin firma para este post</translation>
    </message>
    <message>
        <source>No signature</source>
        <translation>Sin firma</translation>
    </message>
    <message>
        <source>Pick another at random</source>
        <translation>Elegir otra al azar</translation>
    </message>
    <message>
        <source>Sign this post with…</source>
        <translation>Firmar este post con…</translation>
    </message>
    <message>
        <source>Signature off</source>
        <translation>Firma desactivada</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Firmas</translation>
    </message>
    <message>
        <source>Signed: %@</source>
        <translation>Firmado: %@</translation>
    </message>
    <message>
        <source>Start from an example</source>
        <translation>Empezar con un ejemplo</translation>
    </message>
    <message>
        <source>This post will be published without a signature.</source>
        <translation>Este post se publicará sin firma.</translation>
    </message>
    <message>
        <source>Untitled signature</source>
        <translation>Firma sin título</translation>
    </message>
    <message>
        <source>Use this signature</source>
        <translation>Usar esta firma</translation>
    </message>
    <message>
        <source>e.g. 📬 Get one idea like this every week: [link]</source>
        <translation>p. ej., 📬 Recibe una idea como esta cada semana: [enlace]</translation>
    </message>
    <message>
        <source>♻️ Repost if this helped someone in your network, and follow me for more.</source>
        <translation>♻️ Compártelo si puede ayudar a alguien de tu red, y sígueme para ver más.</translation>
    </message>
    <message>
        <source>🎁 Want the full playbook? Download my free guide: [link]</source>
        <translation>🎁 ¿Quieres la guía completa? Descarga mi guía gratuita: [enlace]</translation>
    </message>
    <message>
        <source>📬 Liked this? I write about this every week in my newsletter. Subscribe here: [link]</source>
        <translation>📬 ¿Te ha gustado? Escribo sobre esto cada semana en mi newsletter. Suscríbete aquí: [enlace]</translation>
    </message>
    <message>
        <source>Last checked %@</source>
        <translation>Última comprobación: %@</translation>
    </message>
    <message>
        <source>Kestrin %@ is out</source>
        <translation>Ya está disponible Kestrin %@</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Haz clic para actualizar</translation>
    </message>
    <message>
        <source>Download and install the new version. Kestrin relaunches by itself.</source>
        <translation>Descarga e instala la nueva versión. Kestrin se reinicia solo.</translation>
    </message>
    <message>
        <source>Updated to %@</source>
        <translation>Actualizado a %@</translation>
    </message>
    <message>
        <source>What&apos;s new →</source>
        <translation>Novedades →</translation>
    </message>
    <message>
        <source>What&apos;s new in Kestrin %@</source>
        <translation>Novedades de Kestrin %@</translation>
    </message>
    <message>
        <source>Thanks for keeping Kestrin up to date.</source>
        <translation>Gracias por mantener Kestrin al día.</translation>
    </message>
    <message>
        <source>Kestrin %@</source>
        <translation>Kestrin %@</translation>
    </message>
    <message>
        <source>Version %@ is ready to install.</source>
        <translation>La versión %@ está lista para instalarse.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Check for updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Install updates automatically</source>
        <translation>Instalar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Update to Kestrin %@…</source>
        <translation>Actualizar a Kestrin %@…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message numerus="yes">
        <source>%d published posts have no type yet</source>
        <translation>
            <numerusform>%d post publicado aún no tiene tipo</numerusform>
            <numerusform>%d posts publicados aún no tienen tipo</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add a pillar</source>
        <translation>Añadir un pilar</translation>
    </message>
    <message>
        <source>Add idea</source>
        <translation>Añadir idea</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Become a known expert</source>
        <translation>Convertirme en un referente</translation>
    </message>
    <message>
        <source>Build my strategy</source>
        <translation>Crear mi estrategia</translation>
    </message>
    <message>
        <source>Build your LinkedIn strategy</source>
        <translation>Crea tu estrategia de LinkedIn</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Coaches, consultants, freelancers. People buy from people they know.</source>
        <translation>Coaches, consultores, freelancers. La gente compra a quien conoce.</translation>
    </message>
    <message>
        <source>Content pillars</source>
        <translation>Pilares de contenido</translation>
    </message>
    <message>
        <source>Creators. Give generously and turn readers into subscribers.</source>
        <translation>Creadores de contenido. Da con generosidad y convierte a tus lectores en suscriptores.</translation>
    </message>
    <message>
        <source>Delete pillar</source>
        <translation>Eliminar pilar</translation>
    </message>
    <message>
        <source>Edit answers</source>
        <translation>Editar respuestas</translation>
    </message>
    <message>
        <source>Founders and makers. Build trust in the problem you solve before you pitch.</source>
        <translation>Fundadores y emprendedores. Genera confianza en el problema que resuelves antes de vender.</translation>
    </message>
    <message>
        <source>Get hired or promoted</source>
        <translation>Conseguir trabajo o un ascenso</translation>
    </message>
    <message>
        <source>Grow an audience or newsletter</source>
        <translation>Hacer crecer una audiencia o una newsletter</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Make it add up to 100%</source>
        <translation>Haz que sume 100%</translation>
    </message>
    <message>
        <source>Mark as not used</source>
        <translation>Marcar como no usada</translation>
    </message>
    <message>
        <source>Mark as used</source>
        <translation>Marcar como usada</translation>
    </message>
    <message>
        <source>More ideas</source>
        <translation>Más ideas</translation>
    </message>
    <message>
        <source>Next up: a %@ post.</source>
        <translation>Siguiente: un post de tipo %@.</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Oferta</translation>
    </message>
    <message>
        <source>Opinion</source>
        <translation>Opinión</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Pillar</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Post type</source>
        <translation>Tipo de post</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Reset to the recommended mix</source>
        <translation>Restablecer el mix recomendado</translation>
    </message>
    <message>
        <source>Results, case studies, wins with numbers</source>
        <translation>Resultados, casos de éxito, logros con cifras</translation>
    </message>
    <message>
        <source>See strategy</source>
        <translation>Ver estrategia</translation>
    </message>
    <message>
        <source>Sell a product or software</source>
        <translation>Vender un producto o software</translation>
    </message>
    <message>
        <source>Selling software isn&apos;t the same as growing a coaching practice. Tell Kestrin where you want your personal brand to take you, and your coach builds a plan: what to talk about, and how often to share each kind of post.</source>
        <translation>Vender software no es lo mismo que hacer crecer un negocio de coaching. Dile a Kestrin adónde quieres que te lleve tu marca personal y tu coach creará un plan: de qué hablar y con qué frecuencia compartir cada tipo de post.</translation>
    </message>
    <message>
        <source>Selling software isn&apos;t the same as growing a coaching practice. Tell Kestrin your goal and get a plan: what to post about, and how often.</source>
        <translation>Vender software no es lo mismo que hacer crecer un negocio de coaching. Dile a Kestrin tu objetivo y obtén un plan: sobre qué publicar y con qué frecuencia.</translation>
    </message>
    <message>
        <source>Show your skills and results so the right people notice you.</source>
        <translation>Muestra tus habilidades y resultados para que te descubran las personas adecuadas.</translation>
    </message>
    <message>
        <source>Speakers, authors, leaders. Strong ideas and a clear point of view.</source>
        <translation>Ponentes, autores, líderes. Ideas potentes y un punto de vista claro.</translation>
    </message>
    <message>
        <source>Stories, lessons, behind the scenes</source>
        <translation>Historias, lecciones, entre bastidores</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>Suggested by your coach. Click to change.</source>
        <translation>Sugerido por tu coach. Haz clic para cambiarlo.</translation>
    </message>
    <message>
        <source>Tag this post so Kestrin can track your content mix</source>
        <translation>Etiqueta este post para que Kestrin pueda seguir tu mix de contenido</translation>
    </message>
    <message>
        <source>Takes and questions that start conversations</source>
        <translation>Opiniones y preguntas que inician conversaciones</translation>
    </message>
    <message numerus="yes">
        <source>Target vs. what you published in the last 30 days (%d posts)</source>
        <translation>
            <numerusform>Mix objetivo frente a lo que publicaste en los últimos 30 días (%d post)</numerusform>
            <numerusform>Mix objetivo frente a lo que publicaste en los últimos 30 días (%d posts)</numerusform>
        </translation>
    </message>
    <message>
        <source>Teach something: how-tos, tips, frameworks</source>
        <translation>Enseña algo: tutoriales, consejos, frameworks</translation>
    </message>
    <message>
        <source>Tell your coach a bit more</source>
        <translation>Cuéntale un poco más a tu coach</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t build a strategy. Try again.</source>
        <translation>El coach no pudo crear una estrategia. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The topics you keep coming back to. Pick an idea and write it in your own words.</source>
        <translation>Los temas a los que siempre vuelves. Elige una idea y escríbela con tus propias palabras.</translation>
    </message>
    <message>
        <source>Total: %d%%</source>
        <translation>Total: %d%%</translation>
    </message>
    <message>
        <source>Use the mix without AI</source>
        <translation>Usar el mix sin IA</translation>
    </message>
    <message>
        <source>What actually happened? Tell it in a few lines.</source>
        <translation>¿Qué pasó realmente? Cuéntalo en unas líneas.</translation>
    </message>
    <message>
        <source>Is there a real number, result or detail you can share?</source>
        <translation>¿Hay alguna cifra, resultado o detalle real que puedas compartir?</translation>
    </message>
    <message>
        <source>What do you want readers to think or do after reading?</source>
        <translation>¿Qué quieres que piensen o hagan los lectores después de leerlo?</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t check the draft.</source>
        <translation>El coach no pudo revisar el borrador.</translation>
    </message>
    <message>
        <source>First, your real material</source>
        <translation>Primero, tu material real</translation>
    </message>
    <message>
        <source>Second Brain only writes from what really happened. Answer in a few words, in any language. Skip what doesn&apos;t apply.</source>
        <translation>Segundo Cerebro solo escribe a partir de lo que pasó de verdad. Responde en pocas palabras, en cualquier idioma. Sáltate lo que no venga al caso.</translation>
    </message>
    <message>
        <source>Thinking of what to ask…</source>
        <translation>Pensando qué preguntar…</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Checking language, facts and consistency…</source>
        <translation>Revisando idioma, hechos y coherencia…</translation>
    </message>
    <message>
        <source>Checked: one language, only your facts, no contradictions.</source>
        <translation>Revisado: un solo idioma, solo tus hechos, sin contradicciones.</translation>
    </message>
    <message>
        <source>Checked and fixed:</source>
        <translation>Revisado y corregido:</translation>
    </message>
    <message>
        <source>Fill in the [brackets] with your real details before you publish.</source>
        <translation>Rellena los [corchetes] con tus datos reales antes de publicar.</translation>
    </message>
    <message>
        <source>Drafts from the free coach can be rough. Claude or ChatGPT write much closer to your voice.</source>
        <translation>Los borradores del coach gratuito pueden quedar toscos. Claude o ChatGPT escriben mucho más cerca de tu voz.</translation>
    </message>
    <message>
        <source>No story, write an opinion post</source>
        <translation>Sin historia: escribe un post de opinión</translation>
    </message>
    <message>
        <source>Write the draft</source>
        <translation>Escribir el borrador</translation>
    </message>
    <message>
        <source>Open the Claude key page</source>
        <translation>Abrir la página de claves de Claude</translation>
    </message>
    <message>
        <source>Open the OpenAI key page</source>
        <translation>Abrir la página de claves de OpenAI</translation>
    </message>
    <message>
        <source>and sign in</source>
        <translation>e inicia sesión</translation>
    </message>
    <message>
        <source>Create a key and copy it</source>
        <translation>Crea una clave y cópiala</translation>
    </message>
    <message>
        <source>Copied it? Paste it here. Kestrin connects by itself.</source>
        <translation>¿La copiaste? Pégala aquí. Kestrin se conecta solo.</translation>
    </message>
    <message>
        <source>Paste it here. Kestrin connects by itself.</source>
        <translation>Pégala aquí. Kestrin se conecta solo.</translation>
    </message>
    <message>
        <source>You pay the provider per use, usually a few cents per post. A Claude or ChatGPT subscription doesn&apos;t include this: add a few dollars of API credit once.</source>
        <translation>Pagas al proveedor por uso, normalmente unos centavos por post. Una suscripción a Claude o ChatGPT no incluye esto: añade una vez unos dólares de crédito de API.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an API key. It should start with %@.</source>
        <translation>Eso no parece una clave de API. Debería empezar por %@.</translation>
    </message>
    <message>
        <source>%@ · running on this computer</source>
        <translation>%@ · funcionando en este equipo</translation>
    </message>
    <message numerus="yes">
        <source>%d new posts since it last learned</source>
        <translation>
            <numerusform>%d post nuevo desde la última vez que aprendió</numerusform>
            <numerusform>%d posts nuevos desde la última vez que aprendió</numerusform>
        </translation>
    </message>
    <message>
        <source>%d of %d posts</source>
        <translation>%d de %d posts</translation>
    </message>
    <message>
        <source>Build my Second Brain</source>
        <translation>Crear mi Segundo Cerebro</translation>
    </message>
    <message>
        <source>Build your strategy so drafts also push toward your goal.</source>
        <translation>Crea tu estrategia para que los borradores también te acerquen a tu objetivo.</translation>
    </message>
    <message>
        <source>Choose your coach</source>
        <translation>Elige tu coach</translation>
    </message>
    <message>
        <source>Claude declined this request.</source>
        <translation>Claude rechazó esta solicitud.</translation>
    </message>
    <message>
        <source>Coach: %@</source>
        <translation>Coach: %@</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Draft a post in your voice</source>
        <translation>Redacta un post con tu voz</translation>
    </message>
    <message>
        <source>Draft it</source>
        <translation>Redactarlo</translation>
    </message>
    <message>
        <source>Drafting in your voice</source>
        <translation>Redactando con tu voz</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Free and private. Runs on this computer.</source>
        <translation>Gratis y privado. Funciona en este equipo.</translation>
    </message>
    <message>
        <source>From your strategy</source>
        <translation>De tu estrategia</translation>
    </message>
    <message>
        <source>Get a Claude API key</source>
        <translation>Consigue una clave de API de Claude</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Consigue una clave de API de OpenAI</translation>
    </message>
    <message>
        <source>How you build a post</source>
        <translation>Cómo construyes un post</translation>
    </message>
    <message>
        <source>How you open</source>
        <translation>Cómo empiezas</translation>
    </message>
    <message>
        <source>It learns your voice from the posts you&apos;ve published and connects it with your strategy. Then it drafts posts that sound like you and move you toward your goal.</source>
        <translation>Aprende tu voz a partir de los posts que has publicado y la conecta con tu estrategia. Luego redacta posts que suenan a ti y te acercan a tu objetivo.</translation>
    </message>
    <message>
        <source>Learned from %d posts · %@</source>
        <translation>Aprendido de %d posts · %@</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Open in Compose</source>
        <translation>Abrir en Redactar</translation>
    </message>
    <message>
        <source>Posts drafted by Second Brain never count: it only learns from what you wrote.</source>
        <translation>Los posts redactados por Segundo Cerebro nunca cuentan: solo aprende de lo que escribiste tú.</translation>
    </message>
    <message>
        <source>Prefer Claude or ChatGPT? Use your own API key</source>
        <translation>¿Prefieres Claude o ChatGPT? Usa tu propia clave de API</translation>
    </message>
    <message>
        <source>Publish %d more posts to unlock it. It needs real posts to learn how you write.</source>
        <translation>Publica %d posts más para desbloquearlo. Necesita posts reales para aprender cómo escribes.</translation>
    </message>
    <message>
        <source>Publish 1 more post to unlock it. It needs real posts to learn how you write.</source>
        <translation>Publica 1 post más para desbloquearlo. Necesita posts reales para aprender cómo escribes.</translation>
    </message>
    <message>
        <source>Reading your posts…</source>
        <translation>Leyendo tus posts…</translation>
    </message>
    <message>
        <source>Ready to learn your voice</source>
        <translation>Listo para aprender tu voz</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Eliminar clave</translation>
    </message>
    <message>
        <source>Second Brain</source>
        <translation>Segundo Cerebro</translation>
    </message>
    <message>
        <source>Second Brain needs an AI coach</source>
        <translation>Segundo Cerebro necesita un coach de IA</translation>
    </message>
    <message>
        <source>Second Brain will read your %d published posts and learn how you open, build and end a post, the words you use and what you never do.</source>
        <translation>Segundo Cerebro leerá tus %d posts publicados y aprenderá cómo empiezas, desarrollas y terminas un post, las palabras que usas y lo que nunca haces.</translation>
    </message>
    <message>
        <source>Set up your coach</source>
        <translation>Configura tu coach</translation>
    </message>
    <message>
        <source>Kestrin coach</source>
        <translation>Coach de Kestrin</translation>
    </message>
    <message>
        <source>That API key was rejected. Check it in AI Coach settings.</source>
        <translation>Esa clave de API fue rechazada. Revísala en los ajustes de Coach de IA.</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t read your posts. Try again.</source>
        <translation>El coach no pudo leer tus posts. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The coach didn&apos;t answer. Try again.</source>
        <translation>El coach no respondió. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The coach reviews. Second Brain drafts in your voice. You always edit and publish.</source>
        <translation>El coach revisa. Segundo Cerebro redacta con tu voz. Tú siempre editas y publicas.</translation>
    </message>
    <message>
        <source>The free coach works, but Claude or ChatGPT capture your voice much better.</source>
        <translation>El coach gratuito funciona, pero Claude o ChatGPT captan tu voz mucho mejor.</translation>
    </message>
    <message>
        <source>The provider says you&apos;re over your rate limit or out of credit.</source>
        <translation>El proveedor indica que superaste tu límite de uso o te quedaste sin crédito.</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>This is a first draft. Fill in the [brackets] with your real details and make it yours before you publish.</source>
        <translation>Esto es un primer borrador. Rellena los [corchetes] con tus datos reales y hazlo tuyo antes de publicar.</translation>
    </message>
    <message>
        <source>This key works, but it has no chat models available.</source>
        <translation>Esta clave funciona, pero no tiene modelos de chat disponibles.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Unlocks at %d published posts</source>
        <translation>Se desbloquea con %d posts publicados</translation>
    </message>
    <message>
        <source>Update my voice</source>
        <translation>Actualizar mi voz</translation>
    </message>
    <message>
        <source>Use the free Kestrin coach, or connect Claude or ChatGPT for the best drafts.</source>
        <translation>Usa el coach gratuito de Kestrin o conecta Claude o ChatGPT para obtener los mejores borradores.</translation>
    </message>
    <message>
        <source>What should the post be about?</source>
        <translation>¿De qué debería tratar el post?</translation>
    </message>
    <message>
        <source>What you never do</source>
        <translation>Lo que nunca haces</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Escribiendo…</translation>
    </message>
    <message>
        <source>Your Anthropic API key. Best writing quality.</source>
        <translation>Tu clave de API de Anthropic. La mejor calidad de escritura.</translation>
    </message>
    <message>
        <source>Your OpenAI API key.</source>
        <translation>Tu clave de API de OpenAI.</translation>
    </message>
    <message>
        <source>Your Second Brain</source>
        <translation>Tu Segundo Cerebro</translation>
    </message>
    <message>
        <source>Your drafts go to Anthropic with your key, billed to your account. Kestrin never sees them, and the key stays in your system keyring.</source>
        <translation>Tus borradores van a Anthropic con tu clave y se cobran en tu cuenta. Kestrin nunca los ve, y la clave se guarda en el llavero de tu sistema.</translation>
    </message>
    <message>
        <source>Your drafts go to OpenAI with your key, billed to your account. Kestrin never sees them, and the key stays in your system keyring.</source>
        <translation>Tus borradores van a OpenAI con tu clave y se cobran en tu cuenta. Kestrin nunca los ve, y la clave se guarda en el llavero de tu sistema.</translation>
    </message>
    <message>
        <source>Your words</source>
        <translation>Tus palabras</translation>
    </message>
    <message>
        <source>1-day streak</source>
        <translation>Racha de 1 día</translation>
    </message>
    <message>
        <source>Posted today</source>
        <translation>Publicado hoy</translation>
    </message>
    <message>
        <source>Post today</source>
        <translation>Publica hoy</translation>
    </message>
    <message>
        <source>%d / %d words</source>
        <translation>%d / %d palabras</translation>
    </message>
    <message numerus="yes">
        <source>%d of %d posts this week</source>
        <translation>
            <numerusform>%d de %d post esta semana</numerusform>
            <numerusform>%d de %d posts esta semana</numerusform>
        </translation>
    </message>
    <message>
        <source>1 scheduled</source>
        <translation>1 programado</translation>
    </message>
    <message>
        <source>%d scheduled</source>
        <translation>%d programados</translation>
    </message>
    <message>
        <source>Ready to publish</source>
        <translation>Listo para publicar</translation>
    </message>
    <message>
        <source>Get a head start on tomorrow</source>
        <translation>Adelántate a mañana</translation>
    </message>
    <message>
        <source>Today&apos;s post</source>
        <translation>El post de hoy</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 palabra</translation>
    </message>
    <message>
        <source>Continue writing</source>
        <translation>Seguir escribiendo</translation>
    </message>
    <message>
        <source>Another idea</source>
        <translation>Otra idea</translation>
    </message>
    <message>
        <source>Want ideas made for your goal?</source>
        <translation>¿Quieres ideas pensadas para tu objetivo?</translation>
    </message>
    <message>
        <source>Build your LinkedIn strategy and Kestrin suggests what to post next.</source>
        <translation>Crea tu estrategia de LinkedIn y Kestrin te sugerirá qué publicar a continuación.</translation>
    </message>
    <message>
        <source>Get feedback on today&apos;s draft before you post.</source>
        <translation>Recibe feedback sobre el borrador de hoy antes de publicar.</translation>
    </message>
    <message>
        <source>A free AI coach that runs privately on your computer.</source>
        <translation>Un coach de IA gratuito que funciona de forma privada en tu equipo.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Tell Kestrin when it went live, or when it&apos;s scheduled to.</source>
        <translation>Dile a Kestrin cuándo se publicó o cuándo está programado.</translation>
    </message>
    <message>
        <source>Post details</source>
        <translation>Detalles del post</translation>
    </message>
    <message>
        <source>Your post is on the clipboard and LinkedIn is opening. If the box is empty, press Ctrl+V. Then publish it or schedule it on LinkedIn, and tell Kestrin when it goes live.</source>
        <translation>Tu post está en el portapapeles y LinkedIn se está abriendo. Si el cuadro está vacío, pulsa Ctrl+V. Luego publícalo o prográmalo en LinkedIn, y dile a Kestrin cuándo sale publicado.</translation>
    </message>
    <message>
        <source>Posted now</source>
        <translation>Publicado ahora</translation>
    </message>
    <message>
        <source>Posted earlier</source>
        <translation>Publicado antes</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Goes live on</source>
        <translation>Se publica el</translation>
    </message>
    <message>
        <source>Went live on</source>
        <translation>Se publicó el</translation>
    </message>
    <message>
        <source>Kestrin adds it to your calendar. It counts for your streak on the day it goes live.</source>
        <translation>Kestrin lo añade a tu calendario. Cuenta para tu racha el día en que se publica.</translation>
    </message>
    <message>
        <source>LinkedIn doesn&apos;t share your posts with other apps, so Kestrin can&apos;t find the link by itself. Paste it if you want to open the post from Kestrin later.</source>
        <translation>LinkedIn no comparte tus posts con otras apps, así que Kestrin no puede encontrar el enlace por sí solo. Pégalo si quieres abrir el post desde Kestrin más adelante.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>It&apos;s scheduled!</source>
        <translation>¡Está programado!</translation>
    </message>
    <message>
        <source>Scheduled for %@</source>
        <translation>Programado para el %@</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>Cambiar fecha</translation>
    </message>
    <message>
        <source>Add link or date</source>
        <translation>Añadir enlace o fecha</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>Editar detalles</translation>
    </message>
    <message>
        <source>Scheduled! 🗓️</source>
        <translation>¡Programado! 🗓️</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Streak freeze</source>
        <translation>Protector de racha</translation>
    </message>
    <message>
        <source>No posts this day.</source>
        <translation>No hay posts este día.</translation>
    </message>
    <message>
        <source>Nothing planned yet. Schedule a post on LinkedIn and tell Kestrin when it goes live.</source>
        <translation>Aún no hay nada planeado. Programa un post en LinkedIn y dile a Kestrin cuándo se publica.</translation>
    </message>
    <message>
        <source>How your strategy works</source>
        <translation>Cómo funciona tu estrategia</translation>
    </message>
    <message>
        <source>Let your AI coach build it</source>
        <translation>Deja que tu coach de IA la cree</translation>
    </message>
    <message>
        <source>You can generate your pillars and ideas later.</source>
        <translation>Puedes generar tus pilares e ideas más tarde.</translation>
    </message>
    <message>
        <source>Let your AI coach build the rest</source>
        <translation>Deja que tu coach de IA cree el resto</translation>
    </message>
    <message>
        <source>Your coach is ready. It writes your positioning, 3–4 content pillars and post ideas for your goal. Pillars you added yourself stay.</source>
        <translation>Tu coach está listo. Escribe tu posicionamiento, 3–4 pilares de contenido e ideas de posts para tu objetivo. Los pilares que añadiste tú se mantienen.</translation>
    </message>
    <message>
        <source>Build my pillars and ideas</source>
        <translation>Crear mis pilares e ideas</translation>
    </message>
    <message>
        <source>Pick your goal</source>
        <translation>Elige tu objetivo</translation>
    </message>
    <message>
        <source>Your goal sets your content mix: how many of your posts tell a personal story, teach something, show proof, share an opinion or make an offer. Selling software needs more proof; growing a coaching practice needs more personal stories.</source>
        <translation>Tu objetivo define tu mix de contenido: cuántos de tus posts cuentan una historia personal, enseñan algo, muestran pruebas, comparten una opinión o hacen una oferta. Vender software requiere más pruebas; hacer crecer un negocio de coaching, más historias personales.</translation>
    </message>
    <message>
        <source>Your AI coach builds the plan</source>
        <translation>Tu coach de IA crea el plan</translation>
    </message>
    <message>
        <source>With the free AI coach, Kestrin writes a one-line positioning, 3–4 content pillars (the topics you keep coming back to) and short post ideas for each one. They&apos;re prompts, not posts: you always write in your own words. No coach yet? You still get the mix and can add your own pillars.</source>
        <translation>Con el coach de IA gratuito, Kestrin escribe un posicionamiento de una línea, 3–4 pilares de contenido (los temas a los que siempre vuelves) e ideas breves de posts para cada uno. Son puntos de partida, no posts: siempre escribes con tus propias palabras. ¿Aún sin coach? Igualmente obtienes el mix y puedes añadir tus propios pilares.</translation>
    </message>
    <message>
        <source>Tag each post</source>
        <translation>Etiqueta cada post</translation>
    </message>
    <message>
        <source>Every draft has a post type button next to its status. Pick the type yourself, or let the coach suggest one when it reviews your draft. Starting from an idea tags it for you.</source>
        <translation>Cada borrador tiene un botón de tipo de post junto a su estado. Elige el tipo tú o deja que el coach sugiera uno al revisar tu borrador. Si empiezas desde una idea, se etiqueta solo.</translation>
    </message>
    <message>
        <source>Follow your mix</source>
        <translation>Sigue tu mix</translation>
    </message>
    <message>
        <source>Kestrin compares what you published in the last 30 days with your target. Today shows which kind of post you need next, with an idea to start from.</source>
        <translation>Kestrin compara lo que publicaste en los últimos 30 días con tu mix objetivo. Hoy muestra qué tipo de post necesitas a continuación, con una idea para empezar.</translation>
    </message>
    <message>
        <source>The five kinds of posts</source>
        <translation>Los cinco tipos de posts</translation>
    </message>
    <message>
        <source>Your goal changed? Edit your answers anytime and build a new plan. Everything stays private on your computer.</source>
        <translation>¿Cambió tu objetivo? Edita tus respuestas cuando quieras y crea un nuevo plan. Todo se queda en privado en tu equipo.</translation>
    </message>
    <message>
        <source>Download the free AI coach to get your own strategy</source>
        <translation>Descarga el coach de IA gratuito para obtener tu propia estrategia</translation>
    </message>
    <message>
        <source>Once it&apos;s downloaded, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It&apos;s a one-time download, it&apos;s free, and it runs privately on your computer. It also reviews your drafts before you post.</source>
        <translation>Una vez descargado, tu coach escribe tu posicionamiento, tus pilares de contenido e ideas de posts para tu objetivo en unos 30 segundos. Se descarga una sola vez, es gratis y funciona de forma privada en tu equipo. También revisa tus borradores antes de publicar.</translation>
    </message>
    <message>
        <source>With the free AI coach, Kestrin writes your content pillars and post ideas for you.</source>
        <translation>Con el coach de IA gratuito, Kestrin escribe por ti tus pilares de contenido e ideas de posts.</translation>
    </message>
    <message>
        <source>It also builds your LinkedIn strategy: content pillars and post ideas for your goal.</source>
        <translation>También crea tu estrategia de LinkedIn: pilares de contenido e ideas de posts para tu objetivo.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>What do you know a lot about?</source>
        <translation>¿De qué sabes mucho?</translation>
    </message>
    <message>
        <source>What do you offer, or want?</source>
        <translation>¿Qué ofreces o qué buscas?</translation>
    </message>
    <message>
        <source>What kind of post is this?</source>
        <translation>¿Qué tipo de post es este?</translation>
    </message>
    <message>
        <source>What&apos;s your goal on LinkedIn?</source>
        <translation>¿Cuál es tu objetivo en LinkedIn?</translation>
    </message>
    <message>
        <source>Who do you want to reach?</source>
        <translation>¿A quién quieres llegar?</translation>
    </message>
    <message>
        <source>Win clients for my services</source>
        <translation>Conseguir clientes para mis servicios</translation>
    </message>
    <message>
        <source>You wrote about this</source>
        <translation>Escribiste sobre esto</translation>
    </message>
    <message>
        <source>You&apos;re at %d%%, target %d%%.</source>
        <translation>Vas por el %d%%, objetivo %d%%.</translation>
    </message>
    <message>
        <source>Your AI coach writes your pillars and post ideas. Without it, you still get the right content mix for your goal and can add your own pillars.</source>
        <translation>Tu coach de IA escribe tus pilares e ideas de posts. Sin él, igualmente obtienes el mix de contenido adecuado para tu objetivo y puedes añadir tus propios pilares.</translation>
    </message>
    <message>
        <source>Your LinkedIn strategy</source>
        <translation>Tu estrategia de LinkedIn</translation>
    </message>
    <message>
        <source>Your coach is building your strategy. This takes about 30 seconds…</source>
        <translation>Tu coach está creando tu estrategia. Tarda unos 30 segundos…</translation>
    </message>
    <message>
        <source>Your content mix</source>
        <translation>Tu mix de contenido</translation>
    </message>
    <message>
        <source>Your idea</source>
        <translation>Tu idea</translation>
    </message>
    <message>
        <source>Your product, service or newsletter</source>
        <translation>Tu producto, servicio o newsletter</translation>
    </message>
    <message>
        <source>Your strategy</source>
        <translation>Tu estrategia</translation>
    </message>
    <message>
        <source>Your target. Tag your posts to see how you&apos;re doing.</source>
        <translation>Tu mix objetivo. Etiqueta tus posts para ver cómo vas.</translation>
    </message>
    <message>
        <source>e.g. A booking app for clinics</source>
        <translation>p. ej., Una app de reservas para clínicas</translation>
    </message>
    <message>
        <source>e.g. Founders of small clinics</source>
        <translation>p. ej., Fundadores de clínicas pequeñas</translation>
    </message>
    <message>
        <source>e.g. Healthcare, running a small team, product design</source>
        <translation>p. ej., Salud, dirigir un equipo pequeño, diseño de producto</translation>
    </message>
    <message>
        <source>e.g. Lessons from my clients</source>
        <translation>p. ej., Lecciones de mis clientes</translation>
    </message>
    <message>
        <source>That key has spaces or line breaks inside. Copy it again from the provider&apos;s page.</source>
        <translation>Esa clave tiene espacios o saltos de línea. Vuelve a copiarla desde la página del proveedor.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the key in your system keyring. Unlock the keyring and try again.</source>
        <translation>No se pudo guardar la clave en el llavero de tu sistema. Desbloquea el llavero y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the key from your system keyring. Unlock the keyring and try again.</source>
        <translation>No se pudo quitar la clave del llavero de tu sistema. Desbloquea el llavero y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your post is on the clipboard, but your browser didn&apos;t open. Open LinkedIn, paste it with Ctrl+V and publish or schedule it, then tell Kestrin when it goes live.</source>
        <translation>Tu post está en el portapapeles, pero el navegador no se abrió. Abre LinkedIn, pégalo con Ctrl+V y publícalo o prográmalo; luego dile a Kestrin cuándo sale publicado.</translation>
    </message>
    <message>
        <source>Opens the download page of the new version in your browser.</source>
        <translation>Abre la página de descarga de la nueva versión en tu navegador.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Could not check for updates. Kestrin tries again later.</source>
        <translation>No se pudo comprobar si hay actualizaciones. Kestrin lo volverá a intentar más tarde.</translation>
    </message>
    <message>
        <source>Kestrin does not install updates by itself on Linux: your package manager or the download page does.</source>
        <translation>En Linux, Kestrin no instala las actualizaciones por sí mismo: lo hace tu gestor de paquetes o la página de descarga.</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Then reply to talk it through.</source>
        <translation>Recibe feedback sincero y concreto sobre tu gancho, tu estructura y tu llamada a la acción. Luego responde para comentarlo.</translation>
    </message>
    <message>
        <source>The answer was too large to read.</source>
        <translation>La respuesta era demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>Your latest changes can&apos;t be saved.</source>
        <translation>Tus últimos cambios no se pueden guardar.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t write to %@ (%@). It keeps trying and saves everything as soon as it can. Don&apos;t quit Kestrin until then.</source>
        <translation>Kestrin no puede escribir en %@ (%@). Lo sigue intentando y guarda todo en cuanto pueda. No cierres Kestrin hasta entonces.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Your latest changes aren&apos;t saved.</source>
        <translation>Tus últimos cambios no están guardados.</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t write to %@ (%@). If you quit now, the changes since the last save are lost.</source>
        <translation>Kestrin no pudo escribir en %@ (%@). Si sales ahora, se perderán los cambios desde el último guardado.</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t read your data file.</source>
        <translation>Kestrin no pudo leer tu archivo de datos.</translation>
    </message>
    <message>
        <source>It may be damaged, so Kestrin started with an empty one. Nothing in it was deleted: the old file is kept as %@.</source>
        <translation>Puede que esté dañado, así que Kestrin empezó con uno vacío. No se borró nada de él: el archivo anterior se guarda como %@.</translation>
    </message>
    <message>
        <source>the data file could not be read nor moved aside</source>
        <translation>el archivo de datos no se pudo leer ni apartar</translation>
    </message>
    <message>
        <source>the new copy came out short</source>
        <translation>la copia nueva quedó incompleta</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La solicitud tardó demasiado.</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t make a secure connection to the server.</source>
        <translation>Kestrin no pudo establecer una conexión segura con el servidor.</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t reach the server through your proxy. Check your network settings.</source>
        <translation>Kestrin no puede conectar con el servidor a través de tu proxy. Revisa tu configuración de red.</translation>
    </message>
    <message>
        <source>Your browser didn&apos;t open</source>
        <translation>Tu navegador no se abrió</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the address. Copy it and open it in your browser.</source>
        <translation>Este equipo no pudo abrir la dirección. Cópiala y ábrela en tu navegador.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>Checking this computer…</source>
        <translation>Comprobando este equipo…</translation>
    </message>
    <message>
        <source>Not available yet: install the free Ollama server on this computer to use it.</source>
        <translation>Aún no disponible: instala el servidor gratuito Ollama en este equipo para usarlo.</translation>
    </message>
    <message>
        <source>Not set up yet: the model is a one-time free download.</source>
        <translation>Aún sin configurar: el modelo es una descarga única y gratuita.</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t reach the server. Check your internet connection.</source>
        <translation>Kestrin no puede conectar con el servidor. Revisa tu conexión a internet.</translation>
    </message>
    <message>
        <source>Your goal changed? Edit your answers anytime and build a new plan.</source>
        <translation>¿Cambió tu objetivo? Edita tus respuestas cuando quieras y crea un nuevo plan.</translation>
    </message>
    <message>
        <source>The coach&apos;s answer couldn&apos;t be read. Try again.</source>
        <translation>No se pudo leer la respuesta del coach. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Notifications unavailable</source>
        <translation>Notificaciones no disponibles</translation>
    </message>
    <message>
        <source>No notification service could show your reminders. Kestrin tries again while a reminder is due.</source>
        <translation>Ningún servicio de notificaciones pudo mostrar tus recordatorios. Kestrin lo vuelve a intentar mientras un recordatorio esté pendiente.</translation>
    </message>
    <message>
        <source>No sound output. Connect speakers or headphones, then pick a track again.</source>
        <translation>No hay salida de sonido. Conecta altavoces o auriculares y vuelve a elegir una pista.</translation>
    </message>
    <message>
        <source>Hello! Feedback on Kestrin</source>
        <translation>¡Hola! Comentarios sobre Kestrin</translation>
    </message>
    <message>
        <source>This copy of Kestrin has no address for feedback. Your message is copied so you can paste it into an email or chat to whoever gave you Kestrin.</source>
        <translation>Esta copia de Kestrin no tiene ninguna dirección para comentarios. Tu mensaje se copia para que lo pegues en un correo o chat a quien te dio Kestrin.</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copiar mensaje</translation>
    </message>
    <message>
        <source>Your ideas decide what comes in the next version of Kestrin.</source>
        <translation>Tus ideas deciden qué llega en la próxima versión de Kestrin.</translation>
    </message>
    <message>
        <source>Paste it with **Ctrl+V** into an email or chat to whoever gave you Kestrin. Thank you!</source>
        <translation>Pégalo con **Ctrl+V** en un correo o chat a quien te dio Kestrin. ¡Gracias!</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>no se pudieron escribir los ajustes</translation>
    </message>
    <message>
        <source>The free local coach needs a 64-bit x86 or ARM processor. ChatGPT or Claude with your own API key work on any computer.</source>
        <translation>El coach local gratuito necesita un procesador x86 o ARM de 64 bits. ChatGPT o Claude con tu propia clave de API funcionan en cualquier equipo.</translation>
    </message>
    <message>
        <source>The free local coach needs the Ollama local model server, which isn&apos;t installed on this computer. Get it with its Linux installer from ollama.com. ChatGPT or Claude with your own API key work without it.</source>
        <translation>El coach local gratuito necesita el servidor de modelos local Ollama, que no está instalado en este equipo. Consíguelo con su instalador para Linux en ollama.com. ChatGPT o Claude con tu propia clave de API funcionan sin él.</translation>
    </message>
    <message>
        <source>Use ChatGPT or Claude with your own API key, or install the free local model server for the private coach.</source>
        <translation>Usa ChatGPT o Claude con tu propia clave de API, o instala el servidor de modelos local gratuito para el coach privado.</translation>
    </message>
    <message>
        <source>This build has no release feed, so Kestrin doesn&apos;t check for updates: they come from your package manager or the download page.</source>
        <translation>Esta versión no tiene un canal de publicaciones, así que Kestrin no busca actualizaciones: llegan con tu gestor de paquetes o desde la página de descarga.</translation>
    </message>
    <message>
        <source>Linux offers no way to hide a window from screen sharing.</source>
        <translation>Linux no ofrece ninguna forma de ocultar una ventana al compartir la pantalla.</translation>
    </message>
    <message>
        <source>The rest of this answer is left out: it was too long to show here.</source>
        <translation>El resto de esta respuesta se ha omitido: era demasiado larga para mostrarla aquí.</translation>
    </message>
    <message>
        <source>The folder couldn&apos;t be opened</source>
        <translation>No se pudo abrir la carpeta</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the folder. Copy its location and open it in your file manager.</source>
        <translation>Este ordenador no pudo abrir la carpeta. Copia su ubicación y ábrela en tu gestor de archivos.</translation>
    </message>
    <message>
        <source>Copy location</source>
        <translation>Copiar ubicación</translation>
    </message>
    <message>
        <source>No notification service answers on this computer.</source>
        <translation>Ningún servicio de notificaciones responde en este ordenador.</translation>
    </message>
    <message>
        <source>Set up an AI coach to get your own strategy</source>
        <translation>Configura un coach de IA para obtener tu propia estrategia</translation>
    </message>
    <message>
        <source>Once it&apos;s set up, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It also reviews your drafts before you post. On this computer, use ChatGPT or Claude with your own API key.</source>
        <translation>Una vez configurado, tu coach escribe tu posicionamiento, tus pilares de contenido e ideas de posts para tu objetivo en unos 30 segundos. También revisa tus borradores antes de publicar. En este ordenador, usa ChatGPT o Claude con tu propia clave de API.</translation>
    </message>
    <message>
        <source>Once it&apos;s set up, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It also reviews your drafts before you post. For the free coach, install the local model server named below; or use ChatGPT or Claude with your own API key.</source>
        <translation>Una vez configurado, tu coach escribe tu posicionamiento, tus pilares de contenido e ideas de posts para tu objetivo en unos 30 segundos. También revisa tus borradores antes de publicar. Para el coach gratuito, instala el servidor de modelos local que se indica abajo; o usa ChatGPT o Claude con tu propia clave de API.</translation>
    </message>
</context>
<context>
    <name>Tactics</name>
    <message>
        <source>Hooks</source>
        <translation>Ganchos</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Estructuras</translation>
    </message>
    <message>
        <source>Storytelling</source>
        <translation>Storytelling</translation>
    </message>
    <message>
        <source>Persuasion</source>
        <translation>Persuasión</translation>
    </message>
    <message>
        <source>Endings</source>
        <translation>Cierres</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Write with this</source>
        <translation>Escribir con esta</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Tácticas</translation>
    </message>
    <message>
        <source>Copywriting tactics: pick a framework to write this post</source>
        <translation>Tácticas de copywriting: elige un framework para escribir este post</translation>
    </message>
    <message>
        <source>Copywriting tactics</source>
        <translation>Tácticas de copywriting</translation>
    </message>
    <message>
        <source>Pick a card to structure this post. Each tactic is a proven way to grab attention and keep people reading.</source>
        <translation>Elige una carta para estructurar este post. Cada táctica es una forma probada de captar la atención y mantener a la gente leyendo.</translation>
    </message>
    <message>
        <source>Insert outline</source>
        <translation>Insertar esquema</translation>
    </message>
    <message>
        <source>Adds the steps as guide lines you replace with your own words</source>
        <translation>Añade los pasos como líneas guía que sustituyes por tus propias palabras</translation>
    </message>
    <message>
        <source>Change tactic</source>
        <translation>Cambiar táctica</translation>
    </message>
    <message>
        <source>Remove tactic</source>
        <translation>Quitar táctica</translation>
    </message>
    <message>
        <source>Your AI coach will also tell you how well your draft follows this tactic.</source>
        <translation>Tu coach de IA también te dirá lo bien que tu borrador sigue esta táctica.</translation>
    </message>
    <message>
        <source>Write with a tactic</source>
        <translation>Escribir con una táctica</translation>
    </message>
    <message>
        <source>Pick a copywriting framework and follow its steps while you write.</source>
        <translation>Elige un framework de copywriting y sigue sus pasos mientras escribes.</translation>
    </message>
    <message>
        <source>Browse tactics</source>
        <translation>Explorar tácticas</translation>
    </message>
    <message>
        <source>Proven frameworks to hook readers, structure your ideas and end strong. Open a card to learn it, then use it from Compose.</source>
        <translation>Frameworks probados para enganchar a tus lectores, estructurar tus ideas y cerrar con fuerza. Abre una carta para aprenderla y luego úsala desde Redactar.</translation>
    </message>
    <message>
        <source>Tactic</source>
        <translation>Táctica</translation>
    </message>
    <message>
        <source>Bold Claim</source>
        <translation>Afirmación audaz</translation>
    </message>
    <message>
        <source>Open with a statement people can&apos;t ignore.</source>
        <translation>Empieza con una frase que nadie pueda ignorar.</translation>
    </message>
    <message>
        <source>When you have a strong opinion or a surprising insight.</source>
        <translation>Cuando tienes una opinión firme o una idea sorprendente.</translation>
    </message>
    <message>
        <source>Most productivity advice makes you slower.</source>
        <translation>La mayoría de los consejos de productividad te frenan.</translation>
    </message>
    <message>
        <source>Curiosity Gap</source>
        <translation>Brecha de curiosidad</translation>
    </message>
    <message>
        <source>Hint at something valuable, reveal it later.</source>
        <translation>Insinúa algo valioso y revélalo después.</translation>
    </message>
    <message>
        <source>When the payoff is a lesson, a twist or a result.</source>
        <translation>Cuando la recompensa es una lección, un giro o un resultado.</translation>
    </message>
    <message>
        <source>One question in a job interview changed how I hire forever.</source>
        <translation>Una pregunta en una entrevista de trabajo cambió para siempre mi forma de contratar.</translation>
    </message>
    <message>
        <source>Number Hook</source>
        <translation>Gancho numérico</translation>
    </message>
    <message>
        <source>A specific number makes people stop scrolling.</source>
        <translation>Un número concreto hace que la gente deje de hacer scroll.</translation>
    </message>
    <message>
        <source>When you have data, a result or a timeframe.</source>
        <translation>Cuando tienes datos, un resultado o un plazo.</translation>
    </message>
    <message>
        <source>37 rejections. 1 yes. Here&apos;s what changed.</source>
        <translation>37 rechazos. 1 sí. Esto es lo que cambió.</translation>
    </message>
    <message>
        <source>Contrarian Take</source>
        <translation>A contracorriente</translation>
    </message>
    <message>
        <source>Challenge what everyone in your field repeats.</source>
        <translation>Cuestiona lo que todo el mundo repite en tu sector.</translation>
    </message>
    <message>
        <source>When common advice didn&apos;t work for you.</source>
        <translation>Cuando el consejo habitual no te funcionó.</translation>
    </message>
    <message>
        <source>Everyone says post every day. I posted twice a week and grew faster.</source>
        <translation>Todos dicen que hay que publicar cada día. Yo publiqué dos veces por semana y crecí más rápido.</translation>
    </message>
    <message>
        <source>AIDA</source>
        <translation>AIDA</translation>
    </message>
    <message>
        <source>Attention, Interest, Desire, Action.</source>
        <translation>Atención, Interés, Deseo, Acción.</translation>
    </message>
    <message>
        <source>When you want readers to take one specific action.</source>
        <translation>Cuando quieres que los lectores hagan una acción concreta.</translation>
    </message>
    <message>
        <source>Attention: &quot;I almost quit in March.&quot; → Action: &quot;Comment &apos;guide&apos; and I&apos;ll send it.&quot;</source>
        <translation>Atención: &quot;Casi lo dejo en marzo.&quot; → Acción: &quot;Comenta &apos;guía&apos; y te la envío.&quot;</translation>
    </message>
    <message>
        <source>Problem, Agitate, Solve</source>
        <translation>Problema, Agitación, Solución</translation>
    </message>
    <message>
        <source>Name the pain, make it felt, then offer relief.</source>
        <translation>Nombra el dolor, haz que se sienta y luego ofrece alivio.</translation>
    </message>
    <message>
        <source>When your reader has a clear problem you can help with.</source>
        <translation>Cuando tu lector tiene un problema claro con el que puedes ayudar.</translation>
    </message>
    <message>
        <source>Meetings eat your week. Deep work disappears. Here&apos;s the 1 rule that gave me my mornings back.</source>
        <translation>Las reuniones se comen tu semana. El trabajo profundo desaparece. Esta es la única regla que me devolvió las mañanas.</translation>
    </message>
    <message>
        <source>Before, After, Bridge</source>
        <translation>Antes, Después, Puente</translation>
    </message>
    <message>
        <source>Show the change and how to cross over.</source>
        <translation>Muestra el cambio y cómo llegar al otro lado.</translation>
    </message>
    <message>
        <source>When you or a client went through a transformation.</source>
        <translation>Cuando tú o un cliente vivieron una transformación.</translation>
    </message>
    <message>
        <source>Before: 2 hours writing each post. After: 20 minutes. The bridge: a daily 50-word habit.</source>
        <translation>Antes: 2 horas escribiendo cada post. Después: 20 minutos. El puente: un hábito diario de 50 palabras.</translation>
    </message>
    <message>
        <source>Listicle</source>
        <translation>Listado</translation>
    </message>
    <message>
        <source>Lessons, tips or mistakes in a scannable list.</source>
        <translation>Lecciones, consejos o errores en una lista fácil de leer.</translation>
    </message>
    <message>
        <source>When you have several small insights on one topic.</source>
        <translation>Cuando tienes varias ideas pequeñas sobre un mismo tema.</translation>
    </message>
    <message>
        <source>5 things I wish I knew in my first year as a manager:</source>
        <translation>5 cosas que ojalá hubiera sabido en mi primer año como manager:</translation>
    </message>
    <message>
        <source>Feature, Advantage, Benefit</source>
        <translation>Característica, Ventaja, Beneficio</translation>
    </message>
    <message>
        <source>Turn what something is into why it matters.</source>
        <translation>Convierte lo que algo es en por qué importa.</translation>
    </message>
    <message>
        <source>When you share a product, project or launch.</source>
        <translation>Cuando compartes un producto, un proyecto o un lanzamiento.</translation>
    </message>
    <message>
        <source>It reminds you to post → you never forget → you finally build the habit.</source>
        <translation>Te recuerda publicar → nunca se te olvida → por fin creas el hábito.</translation>
    </message>
    <message>
        <source>Mini Hero&apos;s Journey</source>
        <translation>Mini viaje del héroe</translation>
    </message>
    <message>
        <source>Struggle, turning point, lesson.</source>
        <translation>Lucha, punto de inflexión, lección.</translation>
    </message>
    <message>
        <source>When you overcame something your readers face too.</source>
        <translation>Cuando superaste algo a lo que tus lectores también se enfrentan.</translation>
    </message>
    <message>
        <source>I was the quiet one in every meeting. Then a manager asked me one question…</source>
        <translation>Era la persona más callada en todas las reuniones. Hasta que un manager me hizo una pregunta…</translation>
    </message>
    <message>
        <source>Star, Story, Solution</source>
        <translation>Protagonista, Historia, Solución</translation>
    </message>
    <message>
        <source>Introduce someone, tell their story, share what worked.</source>
        <translation>Presenta a alguien, cuenta su historia y comparte lo que funcionó.</translation>
    </message>
    <message>
        <source>When a client, colleague or friend has a story worth telling.</source>
        <translation>Cuando un cliente, colega o amigo tiene una historia que merece contarse.</translation>
    </message>
    <message>
        <source>Lena had 3 interviews and 0 offers. Then she changed one thing in her CV.</source>
        <translation>Lena tenía 3 entrevistas y 0 ofertas. Entonces cambió una cosa en su CV.</translation>
    </message>
    <message>
        <source>Zoom-in Moment</source>
        <translation>Zoom a un momento</translation>
    </message>
    <message>
        <source>Drop the reader into one vivid scene.</source>
        <translation>Sumerge al lector en una escena vívida.</translation>
    </message>
    <message>
        <source>When a single moment says more than a summary.</source>
        <translation>Cuando un solo momento dice más que un resumen.</translation>
    </message>
    <message>
        <source>3:47 a.m. The server was down and my phone wouldn&apos;t stop buzzing.</source>
        <translation>3:47 a. m. El servidor se había caído y mi teléfono no paraba de vibrar.</translation>
    </message>
    <message>
        <source>Mistake to Lesson</source>
        <translation>Del error a la lección</translation>
    </message>
    <message>
        <source>Own a mistake and share what it taught you.</source>
        <translation>Reconoce un error y comparte lo que te enseñó.</translation>
    </message>
    <message>
        <source>When you got something wrong and learned from it.</source>
        <translation>Cuando te equivocaste en algo y aprendiste de ello.</translation>
    </message>
    <message>
        <source>I hired fast to grow fast. It cost us 6 months.</source>
        <translation>Contraté rápido para crecer rápido. Nos costó 6 meses.</translation>
    </message>
    <message>
        <source>Show, Don&apos;t Tell</source>
        <translation>Muestra, no cuentes</translation>
    </message>
    <message>
        <source>Replace adjectives with specifics.</source>
        <translation>Sustituye los adjetivos por detalles concretos.</translation>
    </message>
    <message>
        <source>When your draft says &apos;amazing&apos;, &apos;huge&apos; or &apos;hard work&apos;.</source>
        <translation>Cuando tu borrador dice &apos;increíble&apos;, &apos;enorme&apos; o &apos;mucho esfuerzo&apos;.</translation>
    </message>
    <message>
        <source>Not &quot;I worked hard&quot; but &quot;I wrote 200 cold emails in two weeks.&quot;</source>
        <translation>No &quot;trabajé duro&quot;, sino &quot;escribí 200 correos en frío en dos semanas.&quot;</translation>
    </message>
    <message>
        <source>Objection Flip</source>
        <translation>Dar la vuelta a la objeción</translation>
    </message>
    <message>
        <source>Answer the doubt before readers raise it.</source>
        <translation>Responde a la duda antes de que los lectores la planteen.</translation>
    </message>
    <message>
        <source>When readers might think &apos;that won&apos;t work for me&apos;.</source>
        <translation>Cuando los lectores podrían pensar &apos;eso no me va a funcionar&apos;.</translation>
    </message>
    <message>
        <source>&quot;I don&apos;t have time to post.&quot; Fair. That&apos;s why I write in 10-minute sprints.</source>
        <translation>&quot;No tengo tiempo para publicar.&quot; Justo. Por eso escribo en sprints de 10 minutos.</translation>
    </message>
    <message>
        <source>Question Close</source>
        <translation>Cierre con pregunta</translation>
    </message>
    <message>
        <source>End with a question people want to answer.</source>
        <translation>Termina con una pregunta que la gente quiera responder.</translation>
    </message>
    <message>
        <source>When you want comments and conversation.</source>
        <translation>Cuando quieres comentarios y conversación.</translation>
    </message>
    <message>
        <source>What&apos;s one habit that changed your work this year?</source>
        <translation>¿Qué hábito ha cambiado tu trabajo este año?</translation>
    </message>
    <message>
        <source>Takeaway Close</source>
        <translation>Cierre con idea clave</translation>
    </message>
    <message>
        <source>Leave one memorable line.</source>
        <translation>Deja una frase memorable.</translation>
    </message>
    <message>
        <source>When your post teaches a lesson.</source>
        <translation>Cuando tu post enseña una lección.</translation>
    </message>
    <message>
        <source>Consistency beats intensity.</source>
        <translation>La constancia gana a la intensidad.</translation>
    </message>
    <message>
        <source>Soft CTA</source>
        <translation>CTA suave</translation>
    </message>
    <message>
        <source>Invite a next step without selling.</source>
        <translation>Invita a dar un paso más sin vender.</translation>
    </message>
    <message>
        <source>When you want people to follow, subscribe or try something.</source>
        <translation>Cuando quieres que la gente te siga, se suscriba o pruebe algo.</translation>
    </message>
    <message>
        <source>I share one writing tip every Tuesday. Follow if that helps.</source>
        <translation>Comparto un consejo de escritura cada martes. Sígueme si te sirve.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Afirmación</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Por qué</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitación</translation>
    </message>
    <message>
        <source>Tease</source>
        <translation>Intriga</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Revelación</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Cómo</translation>
    </message>
    <message>
        <source>Takeaway</source>
        <translation>Aprendizaje</translation>
    </message>
    <message>
        <source>Common belief</source>
        <translation>Creencia común</translation>
    </message>
    <message>
        <source>Your view</source>
        <translation>Tu visión</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidencia</translation>
    </message>
    <message>
        <source>Nuance</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interés</translation>
    </message>
    <message>
        <source>Desire</source>
        <translation>Deseo</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Agitate</source>
        <translation>Agitación</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Puente</translation>
    </message>
    <message>
        <source>Promise</source>
        <translation>Promesa</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Wrap-up</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Característica</translation>
    </message>
    <message>
        <source>Advantage</source>
        <translation>Ventaja</translation>
    </message>
    <message>
        <source>Benefit</source>
        <translation>Beneficio</translation>
    </message>
    <message>
        <source>Struggle</source>
        <translation>Lucha</translation>
    </message>
    <message>
        <source>Turning point</source>
        <translation>Punto de inflexión</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Protagonista</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Detecta</translation>
    </message>
    <message>
        <source>Specify</source>
        <translation>Concreta</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Visualiza</translation>
    </message>
    <message>
        <source>Objection</source>
        <translation>Objeción</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Reconoce</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Da la vuelta</translation>
    </message>
    <message>
        <source>Recap</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Distill</source>
        <translation>Destila</translation>
    </message>
    <message>
        <source>Isolate</source>
        <translation>Aísla</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Siguiente paso</translation>
    </message>
    <message>
        <source>What do you believe that most people don&apos;t say out loud?</source>
        <translation>¿Qué crees que la mayoría no dice en voz alta?</translation>
    </message>
    <message>
        <source>What experience gives you the right to say it?</source>
        <translation>¿Qué experiencia te da derecho a decirlo?</translation>
    </message>
    <message>
        <source>What example or result backs it up?</source>
        <translation>¿Qué ejemplo o resultado lo respalda?</translation>
    </message>
    <message>
        <source>Ask readers whether they agree.</source>
        <translation>Pregunta a los lectores si están de acuerdo.</translation>
    </message>
    <message>
        <source>What surprising outcome can you hint at without revealing it?</source>
        <translation>¿Qué resultado sorprendente puedes insinuar sin revelarlo?</translation>
    </message>
    <message>
        <source>What happened along the way?</source>
        <translation>¿Qué pasó por el camino?</translation>
    </message>
    <message>
        <source>What&apos;s the answer or the twist?</source>
        <translation>¿Cuál es la respuesta o el giro?</translation>
    </message>
    <message>
        <source>What should the reader take from it?</source>
        <translation>¿Qué debería llevarse el lector?</translation>
    </message>
    <message>
        <source>What specific number sums up your story?</source>
        <translation>¿Qué número concreto resume tu historia?</translation>
    </message>
    <message>
        <source>What does that number mean, and why does it matter?</source>
        <translation>¿Qué significa ese número y por qué importa?</translation>
    </message>
    <message>
        <source>How did you get there?</source>
        <translation>¿Cómo llegaste ahí?</translation>
    </message>
    <message>
        <source>What can the reader apply?</source>
        <translation>¿Qué puede aplicar el lector?</translation>
    </message>
    <message>
        <source>What does everyone in your industry say?</source>
        <translation>¿Qué dice todo el mundo en tu sector?</translation>
    </message>
    <message>
        <source>Where do you disagree, and why?</source>
        <translation>¿En qué no estás de acuerdo y por qué?</translation>
    </message>
    <message>
        <source>What happened when you did the opposite?</source>
        <translation>¿Qué pasó cuando hiciste lo contrario?</translation>
    </message>
    <message>
        <source>When is the common advice still right?</source>
        <translation>¿Cuándo sigue teniendo razón el consejo habitual?</translation>
    </message>
    <message>
        <source>What line will stop the scroll?</source>
        <translation>¿Qué frase hará que dejen de hacer scroll?</translation>
    </message>
    <message>
        <source>What detail makes them want to know more?</source>
        <translation>¿Qué detalle hace que quieran saber más?</translation>
    </message>
    <message>
        <source>What will their life look like with this?</source>
        <translation>¿Cómo será su vida con esto?</translation>
    </message>
    <message>
        <source>What exactly should they do next?</source>
        <translation>¿Qué deberían hacer exactamente a continuación?</translation>
    </message>
    <message>
        <source>What frustrates your reader?</source>
        <translation>¿Qué frustra a tu lector?</translation>
    </message>
    <message>
        <source>What does it cost them if nothing changes?</source>
        <translation>¿Qué le cuesta si nada cambia?</translation>
    </message>
    <message>
        <source>What worked for you or your clients?</source>
        <translation>¿Qué te funcionó a ti o a tus clientes?</translation>
    </message>
    <message>
        <source>What was life like before?</source>
        <translation>¿Cómo era la vida antes?</translation>
    </message>
    <message>
        <source>What is it like now?</source>
        <translation>¿Cómo es ahora?</translation>
    </message>
    <message>
        <source>What got you from one to the other?</source>
        <translation>¿Qué te llevó de una cosa a la otra?</translation>
    </message>
    <message>
        <source>How many points, and what will the reader gain?</source>
        <translation>¿Cuántos puntos y qué ganará el lector?</translation>
    </message>
    <message>
        <source>One short line per point, most valuable first.</source>
        <translation>Una línea breve por punto, el más valioso primero.</translation>
    </message>
    <message>
        <source>Which point matters most to you, and why?</source>
        <translation>¿Qué punto te importa más y por qué?</translation>
    </message>
    <message>
        <source>What is it, or what does it do?</source>
        <translation>¿Qué es o qué hace?</translation>
    </message>
    <message>
        <source>What does that make better or easier?</source>
        <translation>¿Qué mejora o facilita eso?</translation>
    </message>
    <message>
        <source>How does the reader&apos;s day or work change?</source>
        <translation>¿Cómo cambia el día a día o el trabajo del lector?</translation>
    </message>
    <message>
        <source>Where were you stuck?</source>
        <translation>¿Dónde te atascaste?</translation>
    </message>
    <message>
        <source>What moment or decision changed things?</source>
        <translation>¿Qué momento o decisión cambió las cosas?</translation>
    </message>
    <message>
        <source>What happened after?</source>
        <translation>¿Qué pasó después?</translation>
    </message>
    <message>
        <source>What would you tell someone in your old shoes?</source>
        <translation>¿Qué le dirías a alguien en tu situación de entonces?</translation>
    </message>
    <message>
        <source>Who is the person, and what did they want?</source>
        <translation>¿Quién es la persona y qué quería?</translation>
    </message>
    <message>
        <source>What got in their way?</source>
        <translation>¿Qué se interpuso en su camino?</translation>
    </message>
    <message>
        <source>What finally worked for them?</source>
        <translation>¿Qué le funcionó al final?</translation>
    </message>
    <message>
        <source>Where were you, and what did you see or hear?</source>
        <translation>¿Dónde estabas y qué viste u oíste?</translation>
    </message>
    <message>
        <source>What was at stake in that moment?</source>
        <translation>¿Qué estaba en juego en ese momento?</translation>
    </message>
    <message>
        <source>Why does that moment still matter to you?</source>
        <translation>¿Por qué ese momento todavía te importa?</translation>
    </message>
    <message>
        <source>What did you get wrong?</source>
        <translation>¿En qué te equivocaste?</translation>
    </message>
    <message>
        <source>What did it cost you?</source>
        <translation>¿Qué te costó?</translation>
    </message>
    <message>
        <source>What do you do differently now?</source>
        <translation>¿Qué haces diferente ahora?</translation>
    </message>
    <message>
        <source>Which vague words are you using?</source>
        <translation>¿Qué palabras vagas estás usando?</translation>
    </message>
    <message>
        <source>What numbers, names or details prove them?</source>
        <translation>¿Qué números, nombres o detalles las demuestran?</translation>
    </message>
    <message>
        <source>What would a camera have recorded?</source>
        <translation>¿Qué habría grabado una cámara?</translation>
    </message>
    <message>
        <source>What doubt will your reader have?</source>
        <translation>¿Qué duda tendrá tu lector?</translation>
    </message>
    <message>
        <source>Why is that doubt fair?</source>
        <translation>¿Por qué es justa esa duda?</translation>
    </message>
    <message>
        <source>What shows it can still work?</source>
        <translation>¿Qué demuestra que aun así puede funcionar?</translation>
    </message>
    <message>
        <source>What&apos;s the core idea in one line?</source>
        <translation>¿Cuál es la idea central en una línea?</translation>
    </message>
    <message>
        <source>What specific, easy-to-answer question fits it?</source>
        <translation>¿Qué pregunta concreta y fácil de responder encaja?</translation>
    </message>
    <message>
        <source>If readers remember one sentence, what is it?</source>
        <translation>Si los lectores recuerdan una sola frase, ¿cuál es?</translation>
    </message>
    <message>
        <source>Put it alone on the last line.</source>
        <translation>Ponla sola en la última línea.</translation>
    </message>
    <message>
        <source>What did the reader just get from your post?</source>
        <translation>¿Qué acaba de obtener el lector de tu post?</translation>
    </message>
    <message>
        <source>What small, optional step can they take?</source>
        <translation>¿Qué pequeño paso opcional puede dar?</translation>
    </message>
    <message>
        <source>What&apos;s in it for them?</source>
        <translation>¿Qué gana con ello?</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>A mistake you made early in your career and what it taught you.</source>
        <translation>Un error que cometiste al principio de tu carrera y lo que te enseñó.</translation>
    </message>
    <message>
        <source>The best piece of advice you ever got at work, and who gave it to you.</source>
        <translation>El mejor consejo que te dieron en el trabajo y quién te lo dio.</translation>
    </message>
    <message>
        <source>Something you believe about your industry that most people don&apos;t.</source>
        <translation>Algo que crees sobre tu sector y que la mayoría no cree.</translation>
    </message>
    <message>
        <source>A tool or habit that saves you at least an hour a week.</source>
        <translation>Una herramienta o un hábito que te ahorra al menos una hora a la semana.</translation>
    </message>
    <message>
        <source>What you&apos;d tell yourself on the first day of your current job.</source>
        <translation>Lo que te dirías el primer día de tu trabajo actual.</translation>
    </message>
    <message>
        <source>A small win from this week that nobody noticed.</source>
        <translation>Un pequeño logro de esta semana que nadie notó.</translation>
    </message>
    <message>
        <source>The question you get asked the most, answered properly.</source>
        <translation>La pregunta que más te hacen, bien respondida.</translation>
    </message>
    <message>
        <source>A project that failed, and what you&apos;d do differently.</source>
        <translation>Un proyecto que fracasó y lo que harías diferente.</translation>
    </message>
    <message>
        <source>Three things you learned this month.</source>
        <translation>Tres cosas que aprendiste este mes.</translation>
    </message>
    <message>
        <source>A behind-the-scenes look at how you actually work.</source>
        <translation>Un vistazo entre bastidores a cómo trabajas de verdad.</translation>
    </message>
    <message>
        <source>Someone who helped you grow. Thank them publicly.</source>
        <translation>Alguien que te ayudó a crecer. Dale las gracias en público.</translation>
    </message>
    <message>
        <source>A myth in your field you want to bust.</source>
        <translation>Un mito de tu campo que quieres desmontar.</translation>
    </message>
    <message>
        <source>The hardest decision you made this year.</source>
        <translation>La decisión más difícil que tomaste este año.</translation>
    </message>
    <message>
        <source>What you&apos;re building right now, and why.</source>
        <translation>Lo que estás construyendo ahora mismo y por qué.</translation>
    </message>
    <message>
        <source>A book, podcast or video that changed how you think.</source>
        <translation>Un libro, pódcast o vídeo que cambió tu forma de pensar.</translation>
    </message>
    <message>
        <source>Your morning routine, honestly.</source>
        <translation>Tu rutina de la mañana, con sinceridad.</translation>
    </message>
    <message>
        <source>A moment you almost quit, and why you didn&apos;t.</source>
        <translation>Un momento en que casi lo dejas y por qué no lo hiciste.</translation>
    </message>
    <message>
        <source>What a great manager did for you that you still remember.</source>
        <translation>Lo que hizo por ti un gran manager y que todavía recuerdas.</translation>
    </message>
    <message>
        <source>A trend everyone is excited about that you&apos;re skeptical of.</source>
        <translation>Una tendencia que entusiasma a todos y que a ti no te convence.</translation>
    </message>
    <message>
        <source>Your process for something you&apos;re good at, step by step.</source>
        <translation>Tu proceso para algo que se te da bien, paso a paso.</translation>
    </message>
    <message>
        <source>A number from your work that surprised you.</source>
        <translation>Una cifra de tu trabajo que te sorprendió.</translation>
    </message>
    <message>
        <source>The difference between how your job looks and what it really is.</source>
        <translation>La diferencia entre cómo parece tu trabajo y lo que es en realidad.</translation>
    </message>
    <message>
        <source>A lesson from outside work (sport, family, travel) that applies at work.</source>
        <translation>Una lección de fuera del trabajo (deporte, familia, viajes) que sirve en el trabajo.</translation>
    </message>
    <message>
        <source>What you&apos;d do with an extra hour every day.</source>
        <translation>Qué harías con una hora extra cada día.</translation>
    </message>
    <message>
        <source>A conversation that changed your mind.</source>
        <translation>Una conversación que te hizo cambiar de opinión.</translation>
    </message>
    <message>
        <source>How you handle rejection.</source>
        <translation>Cómo gestionas el rechazo.</translation>
    </message>
    <message>
        <source>Before and after: something you improved.</source>
        <translation>Antes y después: algo que mejoraste.</translation>
    </message>
    <message>
        <source>A beginner&apos;s question that is actually brilliant.</source>
        <translation>Una pregunta de principiante que en realidad es brillante.</translation>
    </message>
    <message>
        <source>What you wish more people asked you about.</source>
        <translation>Sobre qué te gustaría que más gente te preguntara.</translation>
    </message>
    <message>
        <source>Your unpopular opinion about meetings, email or remote work.</source>
        <translation>Tu opinión impopular sobre las reuniones, el correo o el teletrabajo.</translation>
    </message>
    <message>
        <source>A skill you&apos;re learning right now, and how it&apos;s going.</source>
        <translation>Una habilidad que estás aprendiendo ahora y cómo te va.</translation>
    </message>
    <message>
        <source>The best customer or client story you can share.</source>
        <translation>La mejor historia de un cliente que puedas compartir.</translation>
    </message>
    <message>
        <source>One thing you stopped doing that made you better.</source>
        <translation>Algo que dejaste de hacer y que te hizo mejorar.</translation>
    </message>
    <message>
        <source>What success looks like for you this year.</source>
        <translation>Cómo es el éxito para ti este año.</translation>
    </message>
    <message>
        <source>A tiny change that had an outsized impact.</source>
        <translation>Un cambio diminuto con un impacto enorme.</translation>
    </message>
    <message>
        <source>The career path you almost took instead.</source>
        <translation>La carrera que casi elegiste en su lugar.</translation>
    </message>
    <message>
        <source>What you look for when you hire (or would hire).</source>
        <translation>Lo que buscas al contratar (o buscarías).</translation>
    </message>
    <message>
        <source>A framework you use to make decisions.</source>
        <translation>Un marco que usas para tomar decisiones.</translation>
    </message>
    <message>
        <source>Something you got wrong in public, and how you fixed it.</source>
        <translation>Algo en lo que te equivocaste en público y cómo lo arreglaste.</translation>
    </message>
    <message>
        <source>A prediction for your industry in five years.</source>
        <translation>Una predicción para tu sector dentro de cinco años.</translation>
    </message>
    <message>
        <source>The most underrated skill in your job.</source>
        <translation>La habilidad más infravalorada en tu trabajo.</translation>
    </message>
    <message>
        <source>A day in your work life, hour by hour.</source>
        <translation>Un día de tu vida laboral, hora a hora.</translation>
    </message>
    <message>
        <source>What you learned from a younger colleague.</source>
        <translation>Lo que aprendiste de un colega más joven.</translation>
    </message>
    <message>
        <source>Your favorite question to ask in an interview.</source>
        <translation>Tu pregunta favorita para hacer en una entrevista.</translation>
    </message>
    <message>
        <source>How you avoid burnout (or what burnout taught you).</source>
        <translation>Cómo evitas el burnout (o lo que el burnout te enseñó).</translation>
    </message>
    <message>
        <source>A resource you&apos;d give every newcomer to your field.</source>
        <translation>Un recurso que le darías a cualquiera que empiece en tu campo.</translation>
    </message>
    <message>
        <source>The story behind your current role.</source>
        <translation>La historia detrás de tu puesto actual.</translation>
    </message>
    <message>
        <source>Something you&apos;re proud of that isn&apos;t on your résumé.</source>
        <translation>Algo que te enorgullece y que no sale en tu currículum.</translation>
    </message>
    <message>
        <source>A goal you set publicly. Hold yourself accountable.</source>
        <translation>Una meta que te pusiste en público. Rinde cuentas.</translation>
    </message>
    <message>
        <source>The simplest explanation of what you do.</source>
        <translation>La explicación más sencilla de lo que haces.</translation>
    </message>
    <message>
        <source>A recent &apos;aha&apos; moment.</source>
        <translation>Un momento reciente de «¡ajá!».</translation>
    </message>
    <message>
        <source>What you&apos;d change about your industry tomorrow if you could.</source>
        <translation>Lo que cambiarías mañana de tu sector si pudieras.</translation>
    </message>
    <message>
        <source>A thank-you post to your team.</source>
        <translation>Un post para dar las gracias a tu equipo.</translation>
    </message>
    <message>
        <source>Three mistakes people make when starting what you do.</source>
        <translation>Tres errores que comete la gente al empezar en lo que tú haces.</translation>
    </message>
    <message>
        <source>Your take on a headline in your industry this week.</source>
        <translation>Tu opinión sobre un titular de tu sector de esta semana.</translation>
    </message>
    <message>
        <source>A tool you tried and dropped, and why.</source>
        <translation>Una herramienta que probaste y dejaste, y por qué.</translation>
    </message>
    <message>
        <source>How you prepare for a big presentation or meeting.</source>
        <translation>Cómo te preparas para una presentación o reunión importante.</translation>
    </message>
    <message>
        <source>Your favorite feedback you ever received.</source>
        <translation>El mejor feedback que has recibido.</translation>
    </message>
    <message>
        <source>Something you&apos;re curious about right now.</source>
        <translation>Algo que te despierta curiosidad ahora mismo.</translation>
    </message>
    <message>
        <source>A milestone: what got you here?</source>
        <translation>Un hito: ¿qué te trajo hasta aquí?</translation>
    </message>
</context>
</TS>
