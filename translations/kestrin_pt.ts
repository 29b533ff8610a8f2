<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Your streak has started!</source>
        <translation>Sua sequência começou!</translation>
    </message>
    <message>
        <source>Post more than feels comfortable</source>
        <translation>Publique mais do que parece confortável</translation>
    </message>
    <message>
        <source>When you only post when you can, growth stalls. And it&apos;s tempting to blame the algorithm, your niche or the quality of your content.</source>
        <translation>Quando você só publica quando dá, o crescimento trava. E é tentador culpar o algoritmo, o seu nicho ou a qualidade do seu conteúdo.</translation>
    </message>
    <message>
        <source>The accounts bigger than yours are usually bigger for a simpler reason: they post more often, and they&apos;ve kept at it for longer.</source>
        <translation>As contas maiores que a sua costumam ser maiores por um motivo mais simples: elas publicam com mais frequência e fazem isso há mais tempo.</translation>
    </message>
    <message>
        <source>Platforms don&apos;t put a cap on you. They want as much good content as you&apos;ll give them, and every new post is shown to new people, not the same ones. The only real limit is how many good posts you can make.</source>
        <translation>As plataformas não colocam um limite para você. Elas querem todo o conteúdo bom que você puder dar, e cada post novo é mostrado para pessoas novas, não para as mesmas. O único limite real é quantos posts bons você consegue fazer.</translation>
    </message>
    <message>
        <source>You can&apos;t max out a platform. The only thing you can max out is the number of good posts you can make.</source>
        <translation>Você não esgota uma plataforma. A única coisa que você pode esgotar é o número de posts bons que consegue fazer.</translation>
    </message>
    <message>
        <source>Count how many posts you published last week, then count how many the biggest account in your space published. For the next 30 days, add one more post a day. If you run out of good ideas before you run out of time, you&apos;ve found your real constraint.</source>
        <translation>Conte quantos posts você publicou na semana passada e depois quantos a maior conta do seu nicho publicou. Nos próximos 30 dias, acrescente um post a mais por dia. Se as boas ideias acabarem antes do tempo, você encontrou seu verdadeiro limite.</translation>
    </message>
    <message>
        <source>A note for you</source>
        <translation>Um recado para você</translation>
    </message>
    <message>
        <source>Click to read</source>
        <translation>Clique para ler</translation>
    </message>
    <message>
        <source>Your challenge</source>
        <translation>Seu desafio</translation>
    </message>
    <message>
        <source>Inspired by %@. Written in our own words.</source>
        <translation>Inspirado em %@. Escrito com nossas próprias palavras.</translation>
    </message>
    <message>
        <source>Got it, let&apos;s post more</source>
        <translation>Entendi, bora publicar mais</translation>
    </message>
    <message>
        <source>Read the note</source>
        <translation>Ler o recado</translation>
    </message>
    <message>
        <source>Saved review · %@</source>
        <translation>Revisão salva · %@</translation>
    </message>
    <message>
        <source>Your draft changed since this review</source>
        <translation>Seu rascunho mudou desde esta revisão</translation>
    </message>
    <message>
        <source>Your post is ready. Publish it to keep your streak.</source>
        <translation>Seu post está pronto. Publique para manter sua sequência.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Ready to post</source>
        <translation>Pronto para postar</translation>
    </message>
    <message>
        <source>Mark as ready</source>
        <translation>Marcar como pronto</translation>
    </message>
    <message>
        <source>Marked as ready. Click to keep editing.</source>
        <translation>Marcado como pronto. Clique para continuar editando.</translation>
    </message>
    <message>
        <source>Happy with this draft? Mark it as ready to post.</source>
        <translation>Gostou deste rascunho? Marque como pronto para postar.</translation>
    </message>
    <message>
        <source>Publish your ready post</source>
        <translation>Publique seu post pronto</translation>
    </message>
    <message>
        <source>Your post is ready. Just hit publish! 🚀</source>
        <translation>Seu post está pronto. É só publicar! 🚀</translation>
    </message>
    <message>
        <source>It&apos;s ready! One click and it&apos;s live.</source>
        <translation>Está pronto! Um clique e está no ar.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Scoring your draft…</source>
        <translation>Avaliando seu rascunho…</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t score this draft.</source>
        <translation>O coach não conseguiu avaliar este rascunho.</translation>
    </message>
    <message>
        <source>Voice match</source>
        <translation>Fidelidade à voz</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profissional</translation>
    </message>
    <message>
        <source>Conversational</source>
        <translation>Conversacional</translation>
    </message>
    <message>
        <source>Funny</source>
        <translation>Divertido</translation>
    </message>
    <message>
        <source>Engaging</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>Storyteller</source>
        <translation>Contador de histórias</translation>
    </message>
    <message>
        <source>Inspiring</source>
        <translation>Inspirador</translation>
    </message>
    <message>
        <source>Credible, clear and polished. Insights and expertise.</source>
        <translation>Confiável, claro e polido. Insights e expertise.</translation>
    </message>
    <message>
        <source>Like talking to a friend. Warm, simple, human.</source>
        <translation>Como conversar com um amigo. Caloroso, simples, humano.</translation>
    </message>
    <message>
        <source>Witty and playful. Makes people smile, then think.</source>
        <translation>Espirituoso e leve. Faz as pessoas sorrirem, depois pensarem.</translation>
    </message>
    <message>
        <source>Built to spark comments and shares.</source>
        <translation>Feito para gerar comentários e compartilhamentos.</translation>
    </message>
    <message>
        <source>Personal stories with a lesson at the end.</source>
        <translation>Histórias pessoais com uma lição no final.</translation>
    </message>
    <message>
        <source>Uplifting and motivating. Moves people to act.</source>
        <translation>Animador e motivador. Leva as pessoas a agir.</translation>
    </message>
    <message>
        <source>Your voice</source>
        <translation>Sua voz</translation>
    </message>
    <message>
        <source>The AI coach judges your drafts against this voice. You can change it for a single draft in the coach panel.</source>
        <translation>O coach de IA avalia seus rascunhos com base nesta voz. Você pode mudá-la para um único rascunho no painel do coach.</translation>
    </message>
    <message>
        <source>What&apos;s your voice?</source>
        <translation>Qual é a sua voz?</translation>
    </message>
    <message>
        <source>How do you want to sound on LinkedIn? Your AI coach will judge every draft against this voice, and talk to you in the same tone.</source>
        <translation>Como você quer soar no LinkedIn? Seu coach de IA vai avaliar cada rascunho com base nesta voz e falar com você no mesmo tom.</translation>
    </message>
    <message>
        <source>Voice for this draft</source>
        <translation>Voz deste rascunho</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>Voice: %@</source>
        <translation>Voz: %@</translation>
    </message>
    <message>
        <source>The coach gives feedback for this voice. Start a new review after changing it.</source>
        <translation>O coach dá feedback para esta voz. Comece uma nova revisão depois de mudá-la.</translation>
    </message>
    <message>
        <source>New review</source>
        <translation>Nova revisão</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Then reply to talk it through. Your draft never leaves this computer.</source>
        <translation>Receba feedback honesto e específico sobre seu gancho, sua estrutura e sua chamada para ação. Depois responda para conversar a respeito. Seu rascunho nunca sai deste computador.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>Why do you say that?</source>
        <translation>Por que você diz isso?</translation>
    </message>
    <message>
        <source>Which fix should I do first?</source>
        <translation>Qual correção devo fazer primeiro?</translation>
    </message>
    <message>
        <source>What&apos;s the strongest part?</source>
        <translation>Qual é a parte mais forte?</translation>
    </message>
    <message>
        <source>Reply to your coach…</source>
        <translation>Responda ao seu coach…</translation>
    </message>
    <message>
        <source>The coach discusses and guides. It won&apos;t write your post for you.</source>
        <translation>O coach conversa e orienta. Ele não escreve seu post por você.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Remove translation</source>
        <translation>Remover tradução</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Write in your language, then let the AI coach translate your draft</source>
        <translation>Escreva no seu idioma e deixe o coach de IA traduzir seu rascunho</translation>
    </message>
    <message>
        <source>Translated by your AI coach, privately on this computer. Read it once before posting so it still sounds like you.</source>
        <translation>Traduzido pelo seu coach de IA, de forma privada neste computador. Leia uma vez antes de postar para garantir que ainda soa como você.</translation>
    </message>
    <message>
        <source>Translation uses your AI coach. Activate it once and it works offline from then on.</source>
        <translation>A tradução usa seu coach de IA. Ative-o uma vez e ele funciona offline a partir de então.</translation>
    </message>
    <message>
        <source>Translate again</source>
        <translation>Traduzir de novo</translation>
    </message>
    <message>
        <source>Translate: write in your own language and the coach translates your draft.</source>
        <translation>Traduzir: escreva no seu idioma e o coach traduz seu rascunho.</translation>
    </message>
    <message>
        <source>Translate this draft to…</source>
        <translation>Traduzir este rascunho para…</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Write in your language, then translate your draft</source>
        <translation>Escreva no seu idioma e depois traduza seu rascunho</translation>
    </message>
    <message>
        <source>Translate to %@</source>
        <translation>Traduzir para %@</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Seu rascunho</translation>
    </message>
    <message>
        <source>Translated on this computer. Read it once before posting so it still sounds like you.</source>
        <translation>Traduzido neste computador. Leia uma vez antes de postar para garantir que ainda soa como você.</translation>
    </message>
    <message>
        <source>Save as new draft</source>
        <translation>Salvar como novo rascunho</translation>
    </message>
    <message>
        <source>Replace draft</source>
        <translation>Substituir rascunho</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzindo…</translation>
    </message>
    <message>
        <source>Couldn&apos;t translate this draft. If your system asked to download a language, try again after it finishes.</source>
        <translation>Não foi possível traduzir este rascunho. Se o seu sistema pediu para baixar um idioma, tente de novo quando o download terminar.</translation>
    </message>
    <message>
        <source>Meet your AI coach (optional)</source>
        <translation>Conheça seu coach de IA (opcional)</translation>
    </message>
    <message>
        <source>When a draft is ready, the coach reads it and tells you what works, what to fix and how to make your hook stronger.</source>
        <translation>Quando um rascunho está pronto, o coach lê e diz o que funciona, o que corrigir e como deixar seu gancho mais forte.</translation>
    </message>
    <message>
        <source>**It never writes for you.** The coach only reviews and gives feedback. Every word of your post stays yours.</source>
        <translation>**Ele nunca escreve por você.** O coach só revisa e dá feedback. Cada palavra do seu post continua sendo sua.</translation>
    </message>
    <message>
        <source>**Free and private.** It runs on your computer. Your drafts never leave it.</source>
        <translation>**Gratuito e privado.** Ele roda no seu computador. Seus rascunhos nunca saem dele.</translation>
    </message>
    <message>
        <source>**Your choice.** Activate it now, later from **AI Coach** in the sidebar, or never. Kestrin works great without it.</source>
        <translation>**Você escolhe.** Ative agora, mais tarde em **Coach de IA** na barra lateral, ou nunca. O Kestrin funciona muito bem sem ele.</translation>
    </message>
    <message>
        <source>Downloading in the background (%d%%). You can keep going.</source>
        <translation>Baixando em segundo plano (%d%%). Você pode continuar.</translation>
    </message>
    <message>
        <source>Activate now (%@)</source>
        <translation>Ativar agora (%@)</translation>
    </message>
    <message>
        <source>Not interested? Just tap Next.</source>
        <translation>Não tem interesse? É só clicar em Avançar.</translation>
    </message>
    <message>
        <source>Keep your streak alive. One post today.</source>
        <translation>Mantenha sua sequência viva. Um post hoje.</translation>
    </message>
    <message>
        <source>What works</source>
        <translation>O que funciona</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Clarity &amp; structure</source>
        <translation>Clareza e estrutura</translation>
    </message>
    <message>
        <source>Length &amp; formatting</source>
        <translation>Tamanho e formatação</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Chamada para ação</translation>
    </message>
    <message>
        <source>Top 3 fixes</source>
        <translation>3 principais correções</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>Coach de IA</translation>
    </message>
    <message>
        <source>Review my draft</source>
        <translation>Revisar meu rascunho</translation>
    </message>
    <message>
        <source>Review again</source>
        <translation>Revisar de novo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Starting your coach…</source>
        <translation>Iniciando seu coach…</translation>
    </message>
    <message>
        <source>Reading your draft…</source>
        <translation>Lendo seu rascunho…</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Your draft never leaves this computer.</source>
        <translation>Receba feedback honesto e específico sobre seu gancho, sua estrutura e sua chamada para ação. Seu rascunho nunca sai deste computador.</translation>
    </message>
    <message>
        <source>Coach: %@ · running on this computer</source>
        <translation>Coach: %@ · rodando neste computador</translation>
    </message>
    <message>
        <source>Get feedback before you post</source>
        <translation>Receba feedback antes de postar</translation>
    </message>
    <message>
        <source>A free AI coach that reviews your drafts. It runs privately on your computer, so your writing never leaves it.</source>
        <translation>Um coach de IA gratuito que revisa seus rascunhos. Ele roda de forma privada no seu computador, então seus textos nunca saem dele.</translation>
    </message>
    <message>
        <source>Downloading your coach… %d%%</source>
        <translation>Baixando seu coach… %d%%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your coach is ready</source>
        <translation>Seu coach está pronto</translation>
    </message>
    <message>
        <source>Activate AI coach (%@)</source>
        <translation>Ativar coach de IA (%@)</translation>
    </message>
    <message>
        <source>One-time download · free</source>
        <translation>Download único · gratuito</translation>
    </message>
    <message>
        <source>Your AI writing coach</source>
        <translation>Seu coach de escrita com IA</translation>
    </message>
    <message>
        <source>Before you publish, the coach reviews your hook, structure, length and call to action, and gives you 3 concrete fixes. It never rewrites your post.</source>
        <translation>Antes de você publicar, o coach revisa seu gancho, sua estrutura, o tamanho e a chamada para ação, e sugere 3 correções concretas. Ele nunca reescreve seu post.</translation>
    </message>
    <message>
        <source>Using the Qwen 3.5 model already installed on this computer (%@).</source>
        <translation>Usando o modelo Qwen 3.5 já instalado neste computador (%@).</translation>
    </message>
    <message>
        <source>Model: %@ · stored privately in Kestrin.</source>
        <translation>Modelo: %@ · guardado de forma privada no Kestrin.</translation>
    </message>
    <message>
        <source>Review my latest draft</source>
        <translation>Revisar meu último rascunho</translation>
    </message>
    <message>
        <source>Remove model</source>
        <translation>Remover modelo</translation>
    </message>
    <message>
        <source>Private: the model runs on your computer. Your drafts are never uploaded.</source>
        <translation>Privado: o modelo roda no seu computador. Seus rascunhos nunca são enviados.</translation>
    </message>
    <message>
        <source>Free: no account, no API key, no subscription.</source>
        <translation>Gratuito: sem conta, sem chave de API, sem mensalidade.</translation>
    </message>
    <message>
        <source>Works offline once it&apos;s downloaded.</source>
        <translation>Funciona offline depois de baixado.</translation>
    </message>
    <message>
        <source>Powered by Qwen 3.5, an open model (Apache 2.0).</source>
        <translation>Com tecnologia Qwen 3.5, um modelo aberto (Apache 2.0).</translation>
    </message>
    <message>
        <source>Open-source licenses</source>
        <translation>Licenças de código aberto</translation>
    </message>
    <message>
        <source>Get feedback on this draft</source>
        <translation>Receber feedback sobre este rascunho</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Your coach is ready. Get feedback on today&apos;s draft before you post.</source>
        <translation>Seu coach está pronto. Receba feedback sobre o rascunho de hoje antes de postar.</translation>
    </message>
    <message>
        <source>Review today&apos;s draft</source>
        <translation>Revisar o rascunho de hoje</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>The coach engine didn&apos;t start.</source>
        <translation>O mecanismo do coach não iniciou.</translation>
    </message>
    <message>
        <source>Not enough free disk space. The coach needs about %@.</source>
        <translation>Não há espaço livre suficiente em disco. O coach precisa de cerca de %@.</translation>
    </message>
    <message>
        <source>Activate the AI coach first.</source>
        <translation>Ative o coach de IA primeiro.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Modo foco</translation>
    </message>
    <message>
        <source>Play calm music while you write</source>
        <translation>Tocar música calma enquanto você escreve</translation>
    </message>
    <message>
        <source>Write in focus mode</source>
        <translation>Escrever no modo foco</translation>
    </message>
    <message>
        <source>Full screen, no distractions, with calm music</source>
        <translation>Tela cheia, sem distrações, com música calma</translation>
    </message>
    <message>
        <source>Compose</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Focus music</source>
        <translation>Música para foco</translation>
    </message>
    <message>
        <source>Stop music</source>
        <translation>Parar música</translation>
    </message>
    <message>
        <source>Exit focus</source>
        <translation>Sair do foco</translation>
    </message>
    <message>
        <source>Exit focus (Esc)</source>
        <translation>Sair do foco (Esc)</translation>
    </message>
    <message>
        <source>Focus mode (Ctrl+Shift+F)</source>
        <translation>Modo foco (Ctrl+Shift+F)</translation>
    </message>
    <message>
        <source>Lo-fi Study</source>
        <translation>Lo-fi para estudar</translation>
    </message>
    <message>
        <source>Piano Rain</source>
        <translation>Piano na chuva</translation>
    </message>
    <message>
        <source>Deep Focus</source>
        <translation>Foco profundo</translation>
    </message>
    <message>
        <source>Café Jazz</source>
        <translation>Jazz de café</translation>
    </message>
    <message>
        <source>Forest Morning</source>
        <translation>Manhã na floresta</translation>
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
        <translation>Bug</translation>
    </message>
    <message>
        <source>Love it</source>
        <translation>Adorei</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>What would make Kestrin better for you?</source>
        <translation>O que deixaria o Kestrin melhor para você?</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>O que aconteceu e o que você esperava?</translation>
    </message>
    <message>
        <source>What do you like most about Kestrin?</source>
        <translation>Do que você mais gosta no Kestrin?</translation>
    </message>
    <message>
        <source>Tell me anything.</source>
        <translation>Pode falar qualquer coisa.</translation>
    </message>
    <message>
        <source>Your message is copied, then LinkedIn opens so you can send it to me.</source>
        <translation>Sua mensagem é copiada e o LinkedIn abre para você me enviar.</translation>
    </message>
    <message>
        <source>Send on LinkedIn</source>
        <translation>Enviar pelo LinkedIn</translation>
    </message>
    <message>
        <source>Tell me what you think</source>
        <translation>Me diga o que você acha</translation>
    </message>
    <message>
        <source>I&apos;m %@, I made Kestrin, and I read every message. Your ideas decide what comes in the next version.</source>
        <translation>Sou %@, criei o Kestrin e leio todas as mensagens. Suas ideias decidem o que entra na próxima versão.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Quase lá</translation>
    </message>
    <message>
        <source>Your message is on the clipboard.</source>
        <translation>Sua mensagem está na área de transferência.</translation>
    </message>
    <message>
        <source>On my LinkedIn profile, click **Message**.</source>
        <translation>No meu perfil do LinkedIn, clique em **Mensagem**.</translation>
    </message>
    <message>
        <source>Paste it with **Ctrl+V** and hit send. Thank you!</source>
        <translation>Cole com **Ctrl+V** e envie. Obrigado!</translation>
    </message>
    <message>
        <source>Don&apos;t see a Message button? Click **Connect**, add a note and paste your message there.</source>
        <translation>Não está vendo o botão Mensagem? Clique em **Conectar**, adicione uma nota e cole sua mensagem ali.</translation>
    </message>
    <message>
        <source>Open LinkedIn again</source>
        <translation>Abrir o LinkedIn de novo</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Limpar mensagem</translation>
    </message>
    <message>
        <source>Hi %@! Feedback on Kestrin</source>
        <translation>Oi, %@! Feedback sobre o Kestrin</translation>
    </message>
    <message>
        <source>Keep your %d-day streak alive. One post today.</source>
        <translation>Mantenha viva sua sequência de %d dias. Um post hoje.</translation>
    </message>
    <message>
        <source>%d of %d · 1 day left</source>
        <translation>%d de %d · falta 1 dia</translation>
    </message>
    <message>
        <source>%d of %d · %d days left</source>
        <translation>%d de %d · faltam %d dias</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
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
        <translation>dias publicando</translation>
    </message>
    <message>
        <source>days writing</source>
        <translation>dias escrevendo</translation>
    </message>
    <message>
        <source>%d-day streak</source>
        <translation>Sequência de %d dias</translation>
    </message>
    <message>
        <source>Level %d · %@</source>
        <translation>Nível %d · %@</translation>
    </message>
    <message>
        <source>Today&apos;s goal done</source>
        <translation>Meta de hoje cumprida</translation>
    </message>
    <message>
        <source>Today: %@</source>
        <translation>Hoje: %@</translation>
    </message>
    <message>
        <source>Open Kestrin</source>
        <translation>Abrir o Kestrin</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Novo rascunho</translation>
    </message>
    <message>
        <source>Capture Idea</source>
        <translation>Capturar ideia</translation>
    </message>
    <message>
        <source>Snooze Bubble 30 min (%d left)</source>
        <translation>Adiar balão por 30 min (restam %d)</translation>
    </message>
    <message>
        <source>No Snoozes Left Today</source>
        <translation>Sem adiamentos restantes hoje</translation>
    </message>
    <message>
        <source>Get update news: follow %@ on LinkedIn</source>
        <translation>Novidades das atualizações: siga %@ no LinkedIn</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Tour de boas-vindas</translation>
    </message>
    <message>
        <source>Quit Kestrin</source>
        <translation>Sair do Kestrin</translation>
    </message>
    <message>
        <source>Don&apos;t let %d days fall… 🥺</source>
        <translation>Não deixe %d dias caírem… 🥺</translation>
    </message>
    <message>
        <source>Even three lines count. Please?</source>
        <translation>Até três linhas contam. Por favor?</translation>
    </message>
    <message>
        <source>Last call for today ✈️</source>
        <translation>Última chamada de hoje ✈️</translation>
    </message>
    <message>
        <source>Your %d-day streak is at risk!</source>
        <translation>Sua sequência de %d dias está em risco!</translation>
    </message>
    <message>
        <source>Tick tock… still time to ship.</source>
        <translation>Tique-taque… ainda dá tempo de publicar.</translation>
    </message>
    <message>
        <source>Quick post before bed?</source>
        <translation>Um post rápido antes de dormir?</translation>
    </message>
    <message>
        <source>Still time to ship today!</source>
        <translation>Ainda dá tempo de publicar hoje!</translation>
    </message>
    <message>
        <source>Tick tock… quick post?</source>
        <translation>Tique-taque… post rápido?</translation>
    </message>
    <message numerus="yes">
        <source>%d more words. You&apos;ve got this!</source>
        <translation>
            <numerusform>Mais %d palavra. Você consegue!</numerusform>
            <numerusform>Mais %d palavras. Você consegue!</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft&apos;s warm. Let&apos;s finish it!</source>
        <translation>O rascunho está quentinho. Bora terminar!</translation>
    </message>
    <message>
        <source>So close. Hit publish!</source>
        <translation>Tão perto. É só publicar!</translation>
    </message>
    <message>
        <source>Draft&apos;s warm. Ship it!</source>
        <translation>O rascunho está quentinho. Publique!</translation>
    </message>
    <message>
        <source>Publish today to hit %d this week!</source>
        <translation>Publique hoje para chegar a %d nesta semana!</translation>
    </message>
    <message>
        <source>Your week needs one more post!</source>
        <translation>Sua semana precisa de mais um post!</translation>
    </message>
    <message>
        <source>Ready to ship today&apos;s post?</source>
        <translation>Pronto para publicar o post de hoje?</translation>
    </message>
    <message>
        <source>One post. That&apos;s it. Let&apos;s go!</source>
        <translation>Um post. Só isso. Bora!</translation>
    </message>
    <message>
        <source>Got 15 minutes? Let&apos;s write.</source>
        <translation>Tem 15 minutos? Bora escrever.</translation>
    </message>
    <message>
        <source>Just %d words today. Easy!</source>
        <translation>Só %d palavras hoje. Moleza!</translation>
    </message>
    <message>
        <source>Today&apos;s prompt is a good one…</source>
        <translation>A sugestão de hoje está boa…</translation>
    </message>
    <message>
        <source>Got 10 minutes? Let&apos;s write.</source>
        <translation>Tem 10 minutos? Bora escrever.</translation>
    </message>
    <message>
        <source>30 min (%d left)</source>
        <translation>30 min (restam %d)</translation>
    </message>
    <message>
        <source>No snoozes left</source>
        <translation>Sem adiamentos restantes</translation>
    </message>
    <message>
        <source>+%d XP</source>
        <translation>+%d XP</translation>
    </message>
    <message>
        <source>You earned a streak freeze</source>
        <translation>Você ganhou um congelamento de sequência</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Continue assim</translation>
    </message>
    <message>
        <source>Shipped! 🚀</source>
        <translation>Publicado! 🚀</translation>
    </message>
    <message>
        <source>Goal done for today!</source>
        <translation>Meta de hoje cumprida!</translation>
    </message>
    <message numerus="yes">
        <source>%d words</source>
        <translation>
            <numerusform>%d palavra</numerusform>
            <numerusform>%d palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>New draft (Ctrl+N)</source>
        <translation>Novo rascunho (Ctrl+N)</translation>
    </message>
    <message>
        <source>Level %d</source>
        <translation>Nível %d</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Sequência atual</translation>
    </message>
    <message>
        <source>%d / %d XP to level %d</source>
        <translation>%d / %d XP para o nível %d</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Ideas</source>
        <translation>Ideias</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Rascunhos</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Publicado</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Bom dia</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Boa tarde</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Boa noite</translation>
    </message>
    <message>
        <source>You shipped today. Enjoy the rest of your day.</source>
        <translation>Você publicou hoje. Aproveite o resto do dia.</translation>
    </message>
    <message>
        <source>Writing goal done. Nice work.</source>
        <translation>Meta de escrita cumprida. Mandou bem.</translation>
    </message>
    <message numerus="yes">
        <source>Publish today to hit %d posts this week.</source>
        <translation>
            <numerusform>Publique hoje para chegar a %d post nesta semana.</numerusform>
            <numerusform>Publique hoje para chegar a %d posts nesta semana.</numerusform>
        </translation>
    </message>
    <message>
        <source>One post today starts your streak.</source>
        <translation>Um post hoje começa sua sequência.</translation>
    </message>
    <message numerus="yes">
        <source>Write %d more words to keep your streak.</source>
        <translation>
            <numerusform>Escreva mais %d palavra para manter sua sequência.</numerusform>
            <numerusform>Escreva mais %d palavras para manter sua sequência.</numerusform>
        </translation>
    </message>
    <message>
        <source>Continue “%@”</source>
        <translation>Continuar “%@”</translation>
    </message>
    <message>
        <source>Open your draft</source>
        <translation>Abrir seu rascunho</translation>
    </message>
    <message>
        <source>Start today&apos;s post</source>
        <translation>Começar o post de hoje</translation>
    </message>
    <message>
        <source>Today&apos;s goal</source>
        <translation>Meta de hoje</translation>
    </message>
    <message>
        <source>Publish one post</source>
        <translation>Publicar um post</translation>
    </message>
    <message>
        <source>Done. See you tomorrow!</source>
        <translation>Feito. Até amanhã!</translation>
    </message>
    <message>
        <source>Write it, preview it, ship it.</source>
        <translation>Escreva, confira a prévia, publique.</translation>
    </message>
    <message>
        <source>Write %d words</source>
        <translation>Escrever %d palavras</translation>
    </message>
    <message>
        <source>%d written today</source>
        <translation>%d escritas hoje</translation>
    </message>
    <message>
        <source>Publish %d× this week</source>
        <translation>Publicar %d× nesta semana</translation>
    </message>
    <message>
        <source>Publish today to stay on track</source>
        <translation>Publique hoje para manter o ritmo</translation>
    </message>
    <message>
        <source>Today&apos;s prompt</source>
        <translation>Sugestão do dia</translation>
    </message>
    <message>
        <source>Another prompt</source>
        <translation>Outra sugestão</translation>
    </message>
    <message>
        <source>Write about this</source>
        <translation>Escrever sobre isso</translation>
    </message>
    <message>
        <source>Save as idea</source>
        <translation>Salvar como ideia</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Streak freezes: they protect your streak if you miss a day. Earn one every 7-day streak.</source>
        <translation>Congelamentos de sequência: protegem sua sequência se você perder um dia. Ganhe um a cada 7 dias de sequência.</translation>
    </message>
    <message>
        <source>Idea inbox</source>
        <translation>Caixa de ideias</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I anywhere</source>
        <translation>Ctrl+Alt+I em qualquer lugar</translation>
    </message>
    <message>
        <source>Jot an idea and press Return</source>
        <translation>Anote uma ideia e pressione Enter</translation>
    </message>
    <message>
        <source>No ideas yet. Capture them the moment they show up.</source>
        <translation>Nenhuma ideia ainda. Capture-as assim que surgirem.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escrever</translation>
    </message>
    <message>
        <source>New idea…</source>
        <translation>Nova ideia…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Start a draft</source>
        <translation>Começar um rascunho</translation>
    </message>
    <message>
        <source>Your idea inbox is empty</source>
        <translation>Sua caixa de ideias está vazia</translation>
    </message>
    <message>
        <source>No drafts yet</source>
        <translation>Nenhum rascunho ainda</translation>
    </message>
    <message>
        <source>Nothing shipped yet</source>
        <translation>Nada publicado ainda</translation>
    </message>
    <message>
        <source>Press Ctrl+Alt+I from any app to capture an idea before it disappears.</source>
        <translation>Pressione Ctrl+Alt+I em qualquer app para capturar uma ideia antes que ela escape.</translation>
    </message>
    <message>
        <source>Every great post starts as a messy draft. Start one now.</source>
        <translation>Todo grande post começa como um rascunho bagunçado. Comece um agora.</translation>
    </message>
    <message>
        <source>Your first published post will land here. It&apos;s closer than you think.</source>
        <translation>Seu primeiro post publicado vai aparecer aqui. Ele está mais perto do que você imagina.</translation>
    </message>
    <message>
        <source>Describe the idea…</source>
        <translation>Descreva a ideia…</translation>
    </message>
    <message>
        <source>Start with a hook. The first line is all most people read.</source>
        <translation>Comece com um gancho. A primeira linha é tudo o que a maioria das pessoas lê.</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B): Unicode bold that survives on LinkedIn</source>
        <translation>Negrito (Ctrl+B): negrito Unicode que se mantém no LinkedIn</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Itálico (Ctrl+I)</translation>
    </message>
    <message>
        <source>Bullets (Ctrl+L)</source>
        <translation>Marcadores (Ctrl+L)</translation>
    </message>
    <message>
        <source>Insert arrow</source>
        <translation>Inserir seta</translation>
    </message>
    <message>
        <source>Emoji (Ctrl+;)</source>
        <translation>Emoji (Ctrl+;)</translation>
    </message>
    <message>
        <source>Show preview</source>
        <translation>Mostrar prévia</translation>
    </message>
    <message>
        <source>Move back to drafts</source>
        <translation>Voltar para rascunhos</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Ideia</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Rascunho</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Turn into draft  +10 XP</source>
        <translation>Virar rascunho  +10 XP</translation>
    </message>
    <message>
        <source>I posted it already</source>
        <translation>Já publiquei</translation>
    </message>
    <message>
        <source>Publish on LinkedIn</source>
        <translation>Publicar no LinkedIn</translation>
    </message>
    <message>
        <source>Shipped %@</source>
        <translation>Publicado em %@</translation>
    </message>
    <message>
        <source>Open post</source>
        <translation>Abrir post</translation>
    </message>
    <message>
        <source>Did it go live?</source>
        <translation>Já está no ar?</translation>
    </message>
    <message>
        <source>Your post is on the clipboard and LinkedIn is opening. If the box is empty, press Ctrl+V. Once it&apos;s live, come back and claim your XP.</source>
        <translation>Seu post está na área de transferência e o LinkedIn está abrindo. Se a caixa estiver vazia, pressione Ctrl+V. Quando estiver no ar, volte aqui e resgate seu XP.</translation>
    </message>
    <message>
        <source>Post link (optional)</source>
        <translation>Link do post (opcional)</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Ainda não</translation>
    </message>
    <message>
        <source>It&apos;s live!</source>
        <translation>Está no ar!</translation>
    </message>
    <message>
        <source>Meet Kestrin</source>
        <translation>Conheça o Kestrin</translation>
    </message>
    <message>
        <source>Writing a LinkedIn post isn&apos;t the hard part. Hitting **Publish** is. Kestrin is a notepad, a streak and a little paper plane that won&apos;t let you forget, so you actually show up, day after day.</source>
        <translation>Escrever um post no LinkedIn não é a parte difícil. Difícil é clicar em **Publicar**. O Kestrin é um bloco de notas, uma sequência e um aviãozinho de papel que não deixa você esquecer, para que você realmente apareça, dia após dia.</translation>
    </message>
    <message>
        <source>Ready to make posting a habit? It takes one minute to set up.</source>
        <translation>Pronto para transformar publicar em hábito? Leva um minuto para configurar.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Como funciona</translation>
    </message>
    <message>
        <source>**Capture** ideas the moment they show up with `Ctrl+Alt+I`, from any app.</source>
        <translation>**Capture** ideias assim que surgirem com `Ctrl+Alt+I`, em qualquer app.</translation>
    </message>
    <message>
        <source>**Write** in a calm editor with a live feed preview that shows where “…see more” cuts your hook.</source>
        <translation>**Escreva** em um editor tranquilo, com uma prévia do feed ao vivo que mostra onde o “…ver mais” corta seu gancho.</translation>
    </message>
    <message>
        <source>**Publish** in one click: Kestrin opens LinkedIn with your post ready to go.</source>
        <translation>**Publique** com um clique: o Kestrin abre o LinkedIn com seu post pronto.</translation>
    </message>
    <message>
        <source>**Level up**: earn XP, grow your streak, climb from Paper Plane to In Orbit.</source>
        <translation>**Suba de nível**: ganhe XP, aumente sua sequência e vá de Avião de Papel até Em Órbita.</translation>
    </message>
    <message>
        <source>Pick your pace</source>
        <translation>Escolha seu ritmo</translation>
    </message>
    <message>
        <source>Consistency beats intensity. Choose a goal you can keep for months, not days. You can change it anytime.</source>
        <translation>Constância vence intensidade. Escolha uma meta que você consiga manter por meses, não dias. Você pode mudá-la quando quiser.</translation>
    </message>
    <message>
        <source>I&apos;ll bug you (nicely)</source>
        <translation>Vou te cutucar (com jeitinho)</translation>
    </message>
    <message>
        <source>If today&apos;s goal isn&apos;t done, I&apos;ll float over your screen as a little bubble until it is. Click me to jump straight into your draft.</source>
        <translation>Se a meta de hoje não estiver cumprida, vou flutuar na sua tela como um balãozinho até que esteja. Clique em mim para ir direto ao seu rascunho.</translation>
    </message>
    <message>
        <source>Show the bubble</source>
        <translation>Mostrar o balão</translation>
    </message>
    <message>
        <source>Bubble shows up after</source>
        <translation>O balão aparece depois de</translation>
    </message>
    <message>
        <source>Morning post idea</source>
        <translation>Ideia de post pela manhã</translation>
    </message>
    <message>
        <source>Streak-at-risk alert</source>
        <translation>Alerta de sequência em risco</translation>
    </message>
    <message>
        <source>Notifications on</source>
        <translation>Notificações ativadas</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Permitir notificações</translation>
    </message>
    <message>
        <source>Open Kestrin at login</source>
        <translation>Abrir o Kestrin ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Make the preview yours</source>
        <translation>Personalize a prévia</translation>
    </message>
    <message>
        <source>Your name and headline only power the feed preview, so you see your post the way your network will. Everything stays on this computer.</source>
        <translation>Seu nome e seu título servem apenas para a prévia do feed, para você ver seu post como sua rede vai ver. Tudo fica neste computador.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your headline (e.g. Product designer · Helping teams ship)</source>
        <translation>Seu título (ex.: Designer de produto · Ajudo times a entregar)</translation>
    </message>
    <message>
        <source>One more thing</source>
        <translation>Só mais uma coisa</translation>
    </message>
    <message>
        <source>Kestrin is made by **%@**. I love creating cool stuff, and I share everything I build on LinkedIn, including every new version of Kestrin.</source>
        <translation>O Kestrin é feito por **%@**. Adoro criar coisas legais e compartilho tudo o que construo no LinkedIn, inclusive cada nova versão do Kestrin.</translation>
    </message>
    <message>
        <source>Kestrin gets better every few weeks, and every new version is announced on my LinkedIn first. **Follow me so you know when an update is live.**</source>
        <translation>O Kestrin melhora a cada poucas semanas, e cada nova versão é anunciada primeiro no meu LinkedIn. **Me siga para saber quando sair uma atualização.**</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Start shipping 🚀</source>
        <translation>Começar a publicar 🚀</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Feito por %@</translation>
    </message>
    <message>
        <source>FEED PREVIEW</source>
        <translation>PRÉVIA DO FEED</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>Your post will appear here. Start with a strong first line: it&apos;s all people see before they decide to click.</source>
        <translation>Seu post vai aparecer aqui. Comece com uma primeira linha forte: é tudo o que as pessoas veem antes de decidir clicar.</translation>
    </message>
    <message>
        <source>… see more</source>
        <translation>… ver mais</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Gostei</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentar</translation>
    </message>
    <message>
        <source>Repost</source>
        <translation>Compartilhar</translation>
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
        <translation>Os primeiros %d caracteres aparecem antes do “…ver mais”. Faça-os valer a pena.</translation>
    </message>
    <message>
        <source>The whole post fits above the fold.</source>
        <translation>O post inteiro aparece sem precisar expandir.</translation>
    </message>
    <message numerus="yes">
        <source>Opening line is punchy (%d chars).</source>
        <translation>
            <numerusform>A frase de abertura é impactante (%d caractere).</numerusform>
            <numerusform>A frase de abertura é impactante (%d caracteres).</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening line is long (%d chars). Try breaking it up.</source>
        <translation>A frase de abertura está longa (%d caracteres). Tente dividi-la.</translation>
    </message>
    <message>
        <source>Saved to your idea inbox · +5 XP</source>
        <translation>Salvo na sua caixa de ideias · +5 XP</translation>
    </message>
    <message>
        <source>Capture a post idea…</source>
        <translation>Capture uma ideia de post…</translation>
    </message>
    <message>
        <source>Return to save · Esc to close</source>
        <translation>Enter para salvar · Esc para fechar</translation>
    </message>
    <message>
        <source>Today&apos;s post idea</source>
        <translation>Ideia de post do dia</translation>
    </message>
    <message>
        <source>Your %d-day streak is at risk</source>
        <translation>Sua sequência de %d dias está em risco</translation>
    </message>
    <message>
        <source>Still time to ship today</source>
        <translation>Ainda dá tempo de publicar hoje</translation>
    </message>
    <message>
        <source>One post keeps it alive. Even three honest lines count.</source>
        <translation>Um post mantém a sequência viva. Até três linhas sinceras contam.</translation>
    </message>
    <message>
        <source>Write %d words to keep your streak going.</source>
        <translation>Escreva %d palavras para manter sua sequência.</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Melhor sequência</translation>
    </message>
    <message>
        <source>Weekly goal</source>
        <translation>Meta semanal</translation>
    </message>
    <message>
        <source>Freezes</source>
        <translation>Congelamentos</translation>
    </message>
    <message>
        <source>%d XP total · %d XP to level %d</source>
        <translation>%d XP no total · %d XP para o nível %d</translation>
    </message>
    <message>
        <source>Lv %d</source>
        <translation>Nv. %d</translation>
    </message>
    <message>
        <source>How you earn XP: +1 per 10 words written (up to 60 a day) · +5 per idea · +10 when an idea becomes a draft · +25 for completing your daily goal · +100 for publishing, plus 10 per streak day (up to +100).</source>
        <translation>Como ganhar XP: +1 a cada 10 palavras escritas (até 60 por dia) · +5 por ideia · +10 quando uma ideia vira rascunho · +25 por cumprir sua meta diária · +100 por publicar, mais 10 por dia de sequência (até +100).</translation>
    </message>
    <message>
        <source>Last 16 weeks</source>
        <translation>Últimas 16 semanas</translation>
    </message>
    <message>
        <source>Wrote</source>
        <translation>Escreveu</translation>
    </message>
    <message>
        <source>Freeze used</source>
        <translation>Congelamento usado</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>published %d</source>
        <translation>publicados: %d</translation>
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
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Morning prompt</source>
        <translation>Sugestão da manhã</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativadas</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>Show the bubble until I hit my goal</source>
        <translation>Mostrar o balão até eu cumprir minha meta</translation>
    </message>
    <message>
        <source>Bubble appears after</source>
        <translation>O balão aparece depois de</translation>
    </message>
    <message>
        <source>Hide the bubble when sharing my screen</source>
        <translation>Ocultar o balão ao compartilhar minha tela</translation>
    </message>
    <message>
        <source>Show bubble now</source>
        <translation>Mostrar balão agora</translation>
    </message>
    <message>
        <source>Reset bubble position</source>
        <translation>Redefinir posição do balão</translation>
    </message>
    <message>
        <source>Bubble</source>
        <translation>Balão</translation>
    </message>
    <message>
        <source>A paper plane that floats over every app until today&apos;s goal is done. You can snooze it twice a day.</source>
        <translation>Um aviãozinho de papel que flutua sobre todos os apps até a meta de hoje ser cumprida. Você pode adiá-lo duas vezes por dia.</translation>
    </message>
    <message>
        <source>Feed preview</source>
        <translation>Prévia do feed</translation>
    </message>
    <message>
        <source>Your headline</source>
        <translation>Seu título</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Show welcome tour</source>
        <translation>Mostrar tour de boas-vindas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Your drafts stay on this computer.</source>
        <translation>Seus rascunhos ficam neste computador.</translation>
    </message>
    <message>
        <source>Publish every day</source>
        <translation>Publicar todo dia</translation>
    </message>
    <message>
        <source>Hard mode. One post a day keeps the streak alive.</source>
        <translation>Modo difícil. Um post por dia mantém a sequência viva.</translation>
    </message>
    <message>
        <source>Write daily, publish %d× a week</source>
        <translation>Escrever todo dia, publicar %d× por semana</translation>
    </message>
    <message>
        <source>Build the habit with a daily word goal, ship on your schedule.</source>
        <translation>Crie o hábito com uma meta diária de palavras e publique no seu ritmo.</translation>
    </message>
    <message>
        <source>Publish %d× a week</source>
        <translation>Publicar %d× por semana</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Palavras por dia</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Write %d words daily · publish %d× a week</source>
        <translation>Escrever %d palavras por dia · publicar %d× por semana</translation>
    </message>
    <message>
        <source>Empty idea</source>
        <translation>Ideia vazia</translation>
    </message>
    <message>
        <source>Untitled draft</source>
        <translation>Rascunho sem título</translation>
    </message>
    <message>
        <source>Follow for new versions →</source>
        <translation>Siga para ver as novidades →</translation>
    </message>
    <message>
        <source>Follow %@ on LinkedIn</source>
        <translation>Siga %@ no LinkedIn</translation>
    </message>
    <message>
        <source>Want to know when a new version is out? Follow me on LinkedIn. I announce every update there.</source>
        <translation>Quer saber quando sai uma nova versão? Me siga no LinkedIn. Anuncio todas as atualizações por lá.</translation>
    </message>
    <message>
        <source>Follow on LinkedIn</source>
        <translation>Seguir no LinkedIn</translation>
    </message>
    <message>
        <source>Paper Plane</source>
        <translation>Avião de Papel</translation>
    </message>
    <message>
        <source>Glider</source>
        <translation>Planador</translation>
    </message>
    <message>
        <source>Propeller</source>
        <translation>Hélice</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jato</translation>
    </message>
    <message>
        <source>Supersonic</source>
        <translation>Supersônico</translation>
    </message>
    <message>
        <source>In Orbit</source>
        <translation>Em Órbita</translation>
    </message>
    <message>
        <source>%d active</source>
        <translation>%d ativas</translation>
    </message>
    <message>
        <source>A call to action added to the end of your post when you publish: your newsletter, a free download, a follow. Your draft stays exactly as you wrote it. With two or more, Kestrin picks one at random for each post.</source>
        <translation>Uma chamada para ação adicionada ao final do seu post quando você publica: sua newsletter, um material gratuito, um convite para seguir. Seu rascunho fica exatamente como você escreveu. Com duas ou mais, o Kestrin escolhe uma aleatoriamente para cada post.</translation>
    </message>
    <message>
        <source>Add a call to action to the end of every post you publish. It&apos;s never part of your draft.</source>
        <translation>Adicione uma chamada para ação ao final de cada post que você publicar. Ela nunca faz parte do seu rascunho.</translation>
    </message>
    <message>
        <source>Add a signature when I publish</source>
        <translation>Adicionar uma assinatura quando eu publicar</translation>
    </message>
    <message>
        <source>Add a signature</source>
        <translation>Adicionar uma assinatura</translation>
    </message>
    <message>
        <source>Added when you publish:</source>
        <translation>Adicionada quando você publica:</translation>
    </message>
    <message>
        <source>Copy with signature</source>
        <translation>Copiar com assinatura</translation>
    </message>
    <message>
        <source>Edit signatures…</source>
        <translation>Editar assinaturas…</translation>
    </message>
    <message>
        <source>Follow me</source>
        <translation>Me siga</translation>
    </message>
    <message>
        <source>Free guide</source>
        <translation>Guia gratuito</translation>
    </message>
    <message>
        <source>Includes your signature</source>
        <translation>Inclui sua assinatura</translation>
    </message>
    <message>
        <source>Name (e.g. Newsletter)</source>
        <translation>Nome (ex.: Newsletter)</translation>
    </message>
    <message>
        <source>New signature</source>
        <translation>Nova assinatura</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>No signature for this post</source>
        <translation>Sem assinatura neste post</translation>
    </message>
    <message>
        <source>No signature</source>
        <translation>Sem assinatura</translation>
    </message>
    <message>
        <source>Pick another at random</source>
        <translation>Escolher outra aleatoriamente</translation>
    </message>
    <message>
        <source>Sign this post with…</source>
        <translation>Assinar este post com…</translation>
    </message>
    <message>
        <source>Signature off</source>
        <translation>Assinatura desativada</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Assinaturas</translation>
    </message>
    <message>
        <source>Signed: %@</source>
        <translation>Assinado: %@</translation>
    </message>
    <message>
        <source>Start from an example</source>
        <translation>Começar com um exemplo</translation>
    </message>
    <message>
        <source>This post will be published without a signature.</source>
        <translation>Este post será publicado sem assinatura.</translation>
    </message>
    <message>
        <source>Untitled signature</source>
        <translation>Assinatura sem título</translation>
    </message>
    <message>
        <source>Use this signature</source>
        <translation>Usar esta assinatura</translation>
    </message>
    <message>
        <source>e.g. 📬 Get one idea like this every week: [link]</source>
        <translation>ex.: 📬 Receba uma ideia como esta toda semana: [link]</translation>
    </message>
    <message>
        <source>♻️ Repost if this helped someone in your network, and follow me for more.</source>
        <translation>♻️ Compartilhe se isso ajudou alguém da sua rede e me siga para ver mais.</translation>
    </message>
    <message>
        <source>🎁 Want the full playbook? Download my free guide: [link]</source>
        <translation>🎁 Quer o guia completo? Baixe meu guia gratuito: [link]</translation>
    </message>
    <message>
        <source>📬 Liked this? I write about this every week in my newsletter. Subscribe here: [link]</source>
        <translation>📬 Gostou? Escrevo sobre isso toda semana na minha newsletter. Inscreva-se aqui: [link]</translation>
    </message>
    <message>
        <source>Last checked %@</source>
        <translation>Última verificação: %@</translation>
    </message>
    <message>
        <source>Kestrin %@ is out</source>
        <translation>Kestrin %@ disponível</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Clique para atualizar</translation>
    </message>
    <message>
        <source>Download and install the new version. Kestrin relaunches by itself.</source>
        <translation>Baixe e instale a nova versão. O Kestrin reinicia sozinho.</translation>
    </message>
    <message>
        <source>Updated to %@</source>
        <translation>Atualizado para %@</translation>
    </message>
    <message>
        <source>What&apos;s new →</source>
        <translation>Novidades →</translation>
    </message>
    <message>
        <source>What&apos;s new in Kestrin %@</source>
        <translation>Novidades do Kestrin %@</translation>
    </message>
    <message>
        <source>Thanks for keeping Kestrin up to date.</source>
        <translation>Obrigado por manter o Kestrin atualizado.</translation>
    </message>
    <message>
        <source>Kestrin %@</source>
        <translation>Kestrin %@</translation>
    </message>
    <message>
        <source>Version %@ is ready to install.</source>
        <translation>A versão %@ está pronta para instalar.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Check for updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Install updates automatically</source>
        <translation>Instalar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Update to Kestrin %@…</source>
        <translation>Atualizar para o Kestrin %@…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message numerus="yes">
        <source>%d published posts have no type yet</source>
        <translation>
            <numerusform>%d post publicado ainda não tem tipo</numerusform>
            <numerusform>%d posts publicados ainda não têm tipo</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add a pillar</source>
        <translation>Adicionar um pilar</translation>
    </message>
    <message>
        <source>Add idea</source>
        <translation>Adicionar ideia</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Become a known expert</source>
        <translation>Virar referência no assunto</translation>
    </message>
    <message>
        <source>Build my strategy</source>
        <translation>Criar minha estratégia</translation>
    </message>
    <message>
        <source>Build your LinkedIn strategy</source>
        <translation>Crie sua estratégia no LinkedIn</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Coaches, consultants, freelancers. People buy from people they know.</source>
        <translation>Coaches, consultores, freelancers. As pessoas compram de quem elas conhecem.</translation>
    </message>
    <message>
        <source>Content pillars</source>
        <translation>Pilares de conteúdo</translation>
    </message>
    <message>
        <source>Creators. Give generously and turn readers into subscribers.</source>
        <translation>Criadores. Ofereça muito valor e transforme leitores em inscritos.</translation>
    </message>
    <message>
        <source>Delete pillar</source>
        <translation>Excluir pilar</translation>
    </message>
    <message>
        <source>Edit answers</source>
        <translation>Editar respostas</translation>
    </message>
    <message>
        <source>Founders and makers. Build trust in the problem you solve before you pitch.</source>
        <translation>Fundadores e makers. Construa confiança no problema que você resolve antes de vender.</translation>
    </message>
    <message>
        <source>Get hired or promoted</source>
        <translation>Ser contratado ou promovido</translation>
    </message>
    <message>
        <source>Grow an audience or newsletter</source>
        <translation>Fazer crescer uma audiência ou newsletter</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>Make it add up to 100%</source>
        <translation>Faça a soma dar 100%</translation>
    </message>
    <message>
        <source>Mark as not used</source>
        <translation>Marcar como não usada</translation>
    </message>
    <message>
        <source>Mark as used</source>
        <translation>Marcar como usada</translation>
    </message>
    <message>
        <source>More ideas</source>
        <translation>Mais ideias</translation>
    </message>
    <message>
        <source>Next up: a %@ post.</source>
        <translation>A seguir: um post do tipo %@.</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Oferta</translation>
    </message>
    <message>
        <source>Opinion</source>
        <translation>Opinião</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Pessoal</translation>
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
        <translation>Prova</translation>
    </message>
    <message>
        <source>Reset to the recommended mix</source>
        <translation>Voltar ao mix recomendado</translation>
    </message>
    <message>
        <source>Results, case studies, wins with numbers</source>
        <translation>Resultados, estudos de caso, conquistas com números</translation>
    </message>
    <message>
        <source>See strategy</source>
        <translation>Ver estratégia</translation>
    </message>
    <message>
        <source>Sell a product or software</source>
        <translation>Vender um produto ou software</translation>
    </message>
    <message>
        <source>Selling software isn&apos;t the same as growing a coaching practice. Tell Kestrin where you want your personal brand to take you, and your coach builds a plan: what to talk about, and how often to share each kind of post.</source>
        <translation>Vender software não é o mesmo que fazer crescer um negócio de coaching. Conte ao Kestrin aonde você quer que sua marca pessoal te leve, e seu coach monta um plano: sobre o que falar e com que frequência compartilhar cada tipo de post.</translation>
    </message>
    <message>
        <source>Selling software isn&apos;t the same as growing a coaching practice. Tell Kestrin your goal and get a plan: what to post about, and how often.</source>
        <translation>Vender software não é o mesmo que fazer crescer um negócio de coaching. Conte ao Kestrin sua meta e receba um plano: sobre o que postar e com que frequência.</translation>
    </message>
    <message>
        <source>Show your skills and results so the right people notice you.</source>
        <translation>Mostre suas habilidades e resultados para que as pessoas certas notem você.</translation>
    </message>
    <message>
        <source>Speakers, authors, leaders. Strong ideas and a clear point of view.</source>
        <translation>Palestrantes, autores, líderes. Ideias fortes e um ponto de vista claro.</translation>
    </message>
    <message>
        <source>Stories, lessons, behind the scenes</source>
        <translation>Histórias, lições, bastidores</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estratégia</translation>
    </message>
    <message>
        <source>Suggested by your coach. Click to change.</source>
        <translation>Sugerido pelo seu coach. Clique para mudar.</translation>
    </message>
    <message>
        <source>Tag this post so Kestrin can track your content mix</source>
        <translation>Marque este post para o Kestrin acompanhar seu mix de conteúdo</translation>
    </message>
    <message>
        <source>Takes and questions that start conversations</source>
        <translation>Opiniões e perguntas que puxam conversas</translation>
    </message>
    <message numerus="yes">
        <source>Target vs. what you published in the last 30 days (%d posts)</source>
        <translation>
            <numerusform>Alvo vs. o que você publicou nos últimos 30 dias (%d post)</numerusform>
            <numerusform>Alvo vs. o que você publicou nos últimos 30 dias (%d posts)</numerusform>
        </translation>
    </message>
    <message>
        <source>Teach something: how-tos, tips, frameworks</source>
        <translation>Ensine algo: tutoriais, dicas, frameworks</translation>
    </message>
    <message>
        <source>Tell your coach a bit more</source>
        <translation>Conte um pouco mais ao seu coach</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t build a strategy. Try again.</source>
        <translation>O coach não conseguiu criar uma estratégia. Tente de novo.</translation>
    </message>
    <message>
        <source>The topics you keep coming back to. Pick an idea and write it in your own words.</source>
        <translation>Os temas aos quais você sempre volta. Escolha uma ideia e escreva com suas próprias palavras.</translation>
    </message>
    <message>
        <source>Total: %d%%</source>
        <translation>Total: %d%%</translation>
    </message>
    <message>
        <source>Use the mix without AI</source>
        <translation>Usar o mix sem IA</translation>
    </message>
    <message>
        <source>What actually happened? Tell it in a few lines.</source>
        <translation>O que aconteceu de verdade? Conte em poucas linhas.</translation>
    </message>
    <message>
        <source>Is there a real number, result or detail you can share?</source>
        <translation>Existe um número, resultado ou detalhe real que você possa compartilhar?</translation>
    </message>
    <message>
        <source>What do you want readers to think or do after reading?</source>
        <translation>O que você quer que os leitores pensem ou façam depois de ler?</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t check the draft.</source>
        <translation>O coach não conseguiu verificar o rascunho.</translation>
    </message>
    <message>
        <source>First, your real material</source>
        <translation>Primeiro, seu material real</translation>
    </message>
    <message>
        <source>Second Brain only writes from what really happened. Answer in a few words, in any language. Skip what doesn&apos;t apply.</source>
        <translation>O Segundo Cérebro só escreve a partir do que realmente aconteceu. Responda em poucas palavras, em qualquer idioma. Pule o que não se aplica.</translation>
    </message>
    <message>
        <source>Thinking of what to ask…</source>
        <translation>Pensando no que perguntar…</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Checking language, facts and consistency…</source>
        <translation>Verificando idioma, fatos e coerência…</translation>
    </message>
    <message>
        <source>Checked: one language, only your facts, no contradictions.</source>
        <translation>Verificado: um só idioma, apenas os seus fatos, sem contradições.</translation>
    </message>
    <message>
        <source>Checked and fixed:</source>
        <translation>Verificado e corrigido:</translation>
    </message>
    <message>
        <source>Fill in the [brackets] with your real details before you publish.</source>
        <translation>Preencha os [colchetes] com seus detalhes reais antes de publicar.</translation>
    </message>
    <message>
        <source>Drafts from the free coach can be rough. Claude or ChatGPT write much closer to your voice.</source>
        <translation>Rascunhos do coach gratuito podem sair crus. O Claude ou o ChatGPT escrevem muito mais próximo da sua voz.</translation>
    </message>
    <message>
        <source>No story, write an opinion post</source>
        <translation>Sem história, escrever um post de opinião</translation>
    </message>
    <message>
        <source>Write the draft</source>
        <translation>Escrever o rascunho</translation>
    </message>
    <message>
        <source>Open the Claude key page</source>
        <translation>Abrir a página de chaves do Claude</translation>
    </message>
    <message>
        <source>Open the OpenAI key page</source>
        <translation>Abrir a página de chaves da OpenAI</translation>
    </message>
    <message>
        <source>and sign in</source>
        <translation>e faça login</translation>
    </message>
    <message>
        <source>Create a key and copy it</source>
        <translation>Crie uma chave e copie</translation>
    </message>
    <message>
        <source>Copied it? Paste it here. Kestrin connects by itself.</source>
        <translation>Copiou? Cole aqui. O Kestrin se conecta sozinho.</translation>
    </message>
    <message>
        <source>Paste it here. Kestrin connects by itself.</source>
        <translation>Cole aqui. O Kestrin se conecta sozinho.</translation>
    </message>
    <message>
        <source>You pay the provider per use, usually a few cents per post. A Claude or ChatGPT subscription doesn&apos;t include this: add a few dollars of API credit once.</source>
        <translation>Você paga ao provedor pelo uso, geralmente alguns centavos por post. Um plano do Claude ou do ChatGPT não inclui isso: adicione uma vez alguns dólares de crédito de API.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an API key. It should start with %@.</source>
        <translation>Isso não parece uma chave de API. Ela deveria começar com %@.</translation>
    </message>
    <message>
        <source>%@ · running on this computer</source>
        <translation>%@ · rodando neste computador</translation>
    </message>
    <message numerus="yes">
        <source>%d new posts since it last learned</source>
        <translation>
            <numerusform>%d post novo desde o último aprendizado</numerusform>
            <numerusform>%d posts novos desde o último aprendizado</numerusform>
        </translation>
    </message>
    <message>
        <source>%d of %d posts</source>
        <translation>%d de %d posts</translation>
    </message>
    <message>
        <source>Build my Second Brain</source>
        <translation>Criar meu Segundo Cérebro</translation>
    </message>
    <message>
        <source>Build your strategy so drafts also push toward your goal.</source>
        <translation>Crie sua estratégia para que os rascunhos também levem você em direção à sua meta.</translation>
    </message>
    <message>
        <source>Choose your coach</source>
        <translation>Escolha seu coach</translation>
    </message>
    <message>
        <source>Claude declined this request.</source>
        <translation>O Claude recusou esta solicitação.</translation>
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
        <translation>Escrever um post com a sua voz</translation>
    </message>
    <message>
        <source>Draft it</source>
        <translation>Criar rascunho</translation>
    </message>
    <message>
        <source>Drafting in your voice</source>
        <translation>Escrevendo com a sua voz</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatação</translation>
    </message>
    <message>
        <source>Free and private. Runs on this computer.</source>
        <translation>Gratuito e privado. Roda neste computador.</translation>
    </message>
    <message>
        <source>From your strategy</source>
        <translation>Da sua estratégia</translation>
    </message>
    <message>
        <source>Get a Claude API key</source>
        <translation>Obter uma chave de API do Claude</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Obter uma chave de API da OpenAI</translation>
    </message>
    <message>
        <source>How you build a post</source>
        <translation>Como você constrói um post</translation>
    </message>
    <message>
        <source>How you open</source>
        <translation>Como você abre</translation>
    </message>
    <message>
        <source>It learns your voice from the posts you&apos;ve published and connects it with your strategy. Then it drafts posts that sound like you and move you toward your goal.</source>
        <translation>Ele aprende sua voz a partir dos posts que você publicou e a conecta com sua estratégia. Depois, escreve rascunhos de posts que soam como você e te aproximam da sua meta.</translation>
    </message>
    <message>
        <source>Learned from %d posts · %@</source>
        <translation>Aprendeu com %d posts · %@</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Open in Compose</source>
        <translation>Abrir no editor</translation>
    </message>
    <message>
        <source>Posts drafted by Second Brain never count: it only learns from what you wrote.</source>
        <translation>Posts escritos pelo Segundo Cérebro nunca contam: ele só aprende com o que você escreveu.</translation>
    </message>
    <message>
        <source>Prefer Claude or ChatGPT? Use your own API key</source>
        <translation>Prefere o Claude ou o ChatGPT? Use sua própria chave de API</translation>
    </message>
    <message>
        <source>Publish %d more posts to unlock it. It needs real posts to learn how you write.</source>
        <translation>Publique mais %d posts para desbloquear. Ele precisa de posts reais para aprender como você escreve.</translation>
    </message>
    <message>
        <source>Publish 1 more post to unlock it. It needs real posts to learn how you write.</source>
        <translation>Publique mais 1 post para desbloquear. Ele precisa de posts reais para aprender como você escreve.</translation>
    </message>
    <message>
        <source>Reading your posts…</source>
        <translation>Lendo seus posts…</translation>
    </message>
    <message>
        <source>Ready to learn your voice</source>
        <translation>Pronto para aprender sua voz</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Remover chave</translation>
    </message>
    <message>
        <source>Second Brain</source>
        <translation>Segundo Cérebro</translation>
    </message>
    <message>
        <source>Second Brain needs an AI coach</source>
        <translation>O Segundo Cérebro precisa de um coach de IA</translation>
    </message>
    <message>
        <source>Second Brain will read your %d published posts and learn how you open, build and end a post, the words you use and what you never do.</source>
        <translation>O Segundo Cérebro vai ler seus %d posts publicados e aprender como você abre, desenvolve e termina um post, as palavras que você usa e o que você nunca faz.</translation>
    </message>
    <message>
        <source>Set up your coach</source>
        <translation>Configure seu coach</translation>
    </message>
    <message>
        <source>Kestrin coach</source>
        <translation>Coach do Kestrin</translation>
    </message>
    <message>
        <source>That API key was rejected. Check it in AI Coach settings.</source>
        <translation>Essa chave de API foi recusada. Confira nas configurações do Coach de IA.</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t read your posts. Try again.</source>
        <translation>O coach não conseguiu ler seus posts. Tente de novo.</translation>
    </message>
    <message>
        <source>The coach didn&apos;t answer. Try again.</source>
        <translation>O coach não respondeu. Tente de novo.</translation>
    </message>
    <message>
        <source>The coach reviews. Second Brain drafts in your voice. You always edit and publish.</source>
        <translation>O coach revisa. O Segundo Cérebro escreve rascunhos com a sua voz. Você sempre edita e publica.</translation>
    </message>
    <message>
        <source>The free coach works, but Claude or ChatGPT capture your voice much better.</source>
        <translation>O coach gratuito funciona, mas o Claude ou o ChatGPT captam sua voz muito melhor.</translation>
    </message>
    <message>
        <source>The provider says you&apos;re over your rate limit or out of credit.</source>
        <translation>O provedor informa que você passou do limite de uso ou está sem crédito.</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>This is a first draft. Fill in the [brackets] with your real details and make it yours before you publish.</source>
        <translation>Este é um primeiro rascunho. Preencha os [colchetes] com seus detalhes reais e deixe-o com a sua cara antes de publicar.</translation>
    </message>
    <message>
        <source>This key works, but it has no chat models available.</source>
        <translation>Esta chave funciona, mas não tem nenhum modelo de chat disponível.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Unlocks at %d published posts</source>
        <translation>Desbloqueia com %d posts publicados</translation>
    </message>
    <message>
        <source>Update my voice</source>
        <translation>Atualizar minha voz</translation>
    </message>
    <message>
        <source>Use the free Kestrin coach, or connect Claude or ChatGPT for the best drafts.</source>
        <translation>Use o coach gratuito do Kestrin ou conecte o Claude ou o ChatGPT para ter os melhores rascunhos.</translation>
    </message>
    <message>
        <source>What should the post be about?</source>
        <translation>Sobre o que deve ser o post?</translation>
    </message>
    <message>
        <source>What you never do</source>
        <translation>O que você nunca faz</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Escrevendo…</translation>
    </message>
    <message>
        <source>Your Anthropic API key. Best writing quality.</source>
        <translation>Sua chave de API da Anthropic. Melhor qualidade de escrita.</translation>
    </message>
    <message>
        <source>Your OpenAI API key.</source>
        <translation>Sua chave de API da OpenAI.</translation>
    </message>
    <message>
        <source>Your Second Brain</source>
        <translation>Seu Segundo Cérebro</translation>
    </message>
    <message>
        <source>Your drafts go to Anthropic with your key, billed to your account. Kestrin never sees them, and the key stays in your system keyring.</source>
        <translation>Seus rascunhos vão para a Anthropic com a sua chave, cobrados na sua conta. O Kestrin nunca os vê, e a chave fica no chaveiro do seu sistema.</translation>
    </message>
    <message>
        <source>Your drafts go to OpenAI with your key, billed to your account. Kestrin never sees them, and the key stays in your system keyring.</source>
        <translation>Seus rascunhos vão para a OpenAI com a sua chave, cobrados na sua conta. O Kestrin nunca os vê, e a chave fica no chaveiro do seu sistema.</translation>
    </message>
    <message>
        <source>Your words</source>
        <translation>Suas palavras</translation>
    </message>
    <message>
        <source>1-day streak</source>
        <translation>Sequência de 1 dia</translation>
    </message>
    <message>
        <source>Posted today</source>
        <translation>Postado hoje</translation>
    </message>
    <message>
        <source>Post today</source>
        <translation>Poste hoje</translation>
    </message>
    <message>
        <source>%d / %d words</source>
        <translation>%d / %d palavras</translation>
    </message>
    <message numerus="yes">
        <source>%d of %d posts this week</source>
        <translation>
            <numerusform>%d de %d post nesta semana</numerusform>
            <numerusform>%d de %d posts nesta semana</numerusform>
        </translation>
    </message>
    <message>
        <source>1 scheduled</source>
        <translation>1 agendado</translation>
    </message>
    <message>
        <source>%d scheduled</source>
        <translation>%d agendados</translation>
    </message>
    <message>
        <source>Ready to publish</source>
        <translation>Pronto para publicar</translation>
    </message>
    <message>
        <source>Get a head start on tomorrow</source>
        <translation>Adiante o post de amanhã</translation>
    </message>
    <message>
        <source>Today&apos;s post</source>
        <translation>Post de hoje</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 palavra</translation>
    </message>
    <message>
        <source>Continue writing</source>
        <translation>Continuar escrevendo</translation>
    </message>
    <message>
        <source>Another idea</source>
        <translation>Outra ideia</translation>
    </message>
    <message>
        <source>Want ideas made for your goal?</source>
        <translation>Quer ideias feitas para a sua meta?</translation>
    </message>
    <message>
        <source>Build your LinkedIn strategy and Kestrin suggests what to post next.</source>
        <translation>Crie sua estratégia no LinkedIn e o Kestrin sugere o que postar a seguir.</translation>
    </message>
    <message>
        <source>Get feedback on today&apos;s draft before you post.</source>
        <translation>Receba feedback sobre o rascunho de hoje antes de postar.</translation>
    </message>
    <message>
        <source>A free AI coach that runs privately on your computer.</source>
        <translation>Um coach de IA gratuito que roda de forma privada no seu computador.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Tell Kestrin when it went live, or when it&apos;s scheduled to.</source>
        <translation>Conte ao Kestrin quando ele entrou no ar, ou quando está agendado para entrar.</translation>
    </message>
    <message>
        <source>Post details</source>
        <translation>Detalhes do post</translation>
    </message>
    <message>
        <source>Your post is on the clipboard and LinkedIn is opening. If the box is empty, press Ctrl+V. Then publish it or schedule it on LinkedIn, and tell Kestrin when it goes live.</source>
        <translation>Seu post está na área de transferência e o LinkedIn está abrindo. Se a caixa estiver vazia, pressione Ctrl+V. Depois publique ou agende no LinkedIn e conte ao Kestrin quando ele entrar no ar.</translation>
    </message>
    <message>
        <source>Posted now</source>
        <translation>Postado agora</translation>
    </message>
    <message>
        <source>Posted earlier</source>
        <translation>Postado antes</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Agendado</translation>
    </message>
    <message>
        <source>Goes live on</source>
        <translation>Entra no ar em</translation>
    </message>
    <message>
        <source>Went live on</source>
        <translation>Entrou no ar em</translation>
    </message>
    <message>
        <source>Kestrin adds it to your calendar. It counts for your streak on the day it goes live.</source>
        <translation>O Kestrin adiciona ao seu calendário. Ele conta para a sua sequência no dia em que entrar no ar.</translation>
    </message>
    <message>
        <source>LinkedIn doesn&apos;t share your posts with other apps, so Kestrin can&apos;t find the link by itself. Paste it if you want to open the post from Kestrin later.</source>
        <translation>O LinkedIn não compartilha seus posts com outros apps, então o Kestrin não consegue encontrar o link sozinho. Cole aqui se quiser abrir o post pelo Kestrin depois.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>It&apos;s scheduled!</source>
        <translation>Está agendado!</translation>
    </message>
    <message>
        <source>Scheduled for %@</source>
        <translation>Agendado para %@</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>Mudar data</translation>
    </message>
    <message>
        <source>Add link or date</source>
        <translation>Adicionar link ou data</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>Editar detalhes</translation>
    </message>
    <message>
        <source>Scheduled! 🗓️</source>
        <translation>Agendado! 🗓️</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Streak freeze</source>
        <translation>Congelamento de sequência</translation>
    </message>
    <message>
        <source>No posts this day.</source>
        <translation>Nenhum post neste dia.</translation>
    </message>
    <message>
        <source>Nothing planned yet. Schedule a post on LinkedIn and tell Kestrin when it goes live.</source>
        <translation>Nada planejado ainda. Agende um post no LinkedIn e conte ao Kestrin quando ele entrar no ar.</translation>
    </message>
    <message>
        <source>How your strategy works</source>
        <translation>Como sua estratégia funciona</translation>
    </message>
    <message>
        <source>Let your AI coach build it</source>
        <translation>Deixe seu coach de IA criá-la</translation>
    </message>
    <message>
        <source>You can generate your pillars and ideas later.</source>
        <translation>Você pode gerar seus pilares e ideias depois.</translation>
    </message>
    <message>
        <source>Let your AI coach build the rest</source>
        <translation>Deixe seu coach de IA criar o resto</translation>
    </message>
    <message>
        <source>Your coach is ready. It writes your positioning, 3–4 content pillars and post ideas for your goal. Pillars you added yourself stay.</source>
        <translation>Seu coach está pronto. Ele escreve seu posicionamento, 3–4 pilares de conteúdo e ideias de posts para a sua meta. Os pilares que você mesmo adicionou continuam.</translation>
    </message>
    <message>
        <source>Build my pillars and ideas</source>
        <translation>Criar meus pilares e ideias</translation>
    </message>
    <message>
        <source>Pick your goal</source>
        <translation>Escolha sua meta</translation>
    </message>
    <message>
        <source>Your goal sets your content mix: how many of your posts tell a personal story, teach something, show proof, share an opinion or make an offer. Selling software needs more proof; growing a coaching practice needs more personal stories.</source>
        <translation>Sua meta define seu mix de conteúdo: quantos dos seus posts contam uma história pessoal, ensinam algo, mostram provas, compartilham uma opinião ou fazem uma oferta. Vender software pede mais provas; fazer crescer um negócio de coaching pede mais histórias pessoais.</translation>
    </message>
    <message>
        <source>Your AI coach builds the plan</source>
        <translation>Seu coach de IA monta o plano</translation>
    </message>
    <message>
        <source>With the free AI coach, Kestrin writes a one-line positioning, 3–4 content pillars (the topics you keep coming back to) and short post ideas for each one. They&apos;re prompts, not posts: you always write in your own words. No coach yet? You still get the mix and can add your own pillars.</source>
        <translation>Com o coach de IA gratuito, o Kestrin escreve um posicionamento de uma linha, 3–4 pilares de conteúdo (os temas aos quais você sempre volta) e ideias curtas de posts para cada um. São sugestões, não posts: você sempre escreve com suas próprias palavras. Ainda sem coach? Você recebe o mix mesmo assim e pode adicionar seus próprios pilares.</translation>
    </message>
    <message>
        <source>Tag each post</source>
        <translation>Marque cada post</translation>
    </message>
    <message>
        <source>Every draft has a post type button next to its status. Pick the type yourself, or let the coach suggest one when it reviews your draft. Starting from an idea tags it for you.</source>
        <translation>Todo rascunho tem um botão de tipo de post ao lado do status. Escolha o tipo você mesmo, ou deixe o coach sugerir um quando revisar seu rascunho. Começar a partir de uma ideia já marca o tipo para você.</translation>
    </message>
    <message>
        <source>Follow your mix</source>
        <translation>Siga seu mix</translation>
    </message>
    <message>
        <source>Kestrin compares what you published in the last 30 days with your target. Today shows which kind of post you need next, with an idea to start from.</source>
        <translation>O Kestrin compara o que você publicou nos últimos 30 dias com o seu alvo. A tela Hoje mostra de qual tipo de post você precisa a seguir, com uma ideia para começar.</translation>
    </message>
    <message>
        <source>The five kinds of posts</source>
        <translation>Os cinco tipos de post</translation>
    </message>
    <message>
        <source>Your goal changed? Edit your answers anytime and build a new plan. Everything stays private on your computer.</source>
        <translation>Sua meta mudou? Edite suas respostas quando quiser e crie um novo plano. Tudo fica privado no seu computador.</translation>
    </message>
    <message>
        <source>Download the free AI coach to get your own strategy</source>
        <translation>Baixe o coach de IA gratuito para ter sua própria estratégia</translation>
    </message>
    <message>
        <source>Once it&apos;s downloaded, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It&apos;s a one-time download, it&apos;s free, and it runs privately on your computer. It also reviews your drafts before you post.</source>
        <translation>Depois de baixado, seu coach escreve seu posicionamento, seus pilares de conteúdo e ideias de posts para a sua meta em cerca de 30 segundos. É um download único, gratuito, e roda de forma privada no seu computador. Ele também revisa seus rascunhos antes de você postar.</translation>
    </message>
    <message>
        <source>With the free AI coach, Kestrin writes your content pillars and post ideas for you.</source>
        <translation>Com o coach de IA gratuito, o Kestrin escreve seus pilares de conteúdo e ideias de posts para você.</translation>
    </message>
    <message>
        <source>It also builds your LinkedIn strategy: content pillars and post ideas for your goal.</source>
        <translation>Ele também cria sua estratégia no LinkedIn: pilares de conteúdo e ideias de posts para a sua meta.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>What do you know a lot about?</source>
        <translation>Sobre o que você entende muito?</translation>
    </message>
    <message>
        <source>What do you offer, or want?</source>
        <translation>O que você oferece, ou quer?</translation>
    </message>
    <message>
        <source>What kind of post is this?</source>
        <translation>Que tipo de post é este?</translation>
    </message>
    <message>
        <source>What&apos;s your goal on LinkedIn?</source>
        <translation>Qual é a sua meta no LinkedIn?</translation>
    </message>
    <message>
        <source>Who do you want to reach?</source>
        <translation>Quem você quer alcançar?</translation>
    </message>
    <message>
        <source>Win clients for my services</source>
        <translation>Conquistar clientes para meus serviços</translation>
    </message>
    <message>
        <source>You wrote about this</source>
        <translation>Você escreveu sobre isso</translation>
    </message>
    <message>
        <source>You&apos;re at %d%%, target %d%%.</source>
        <translation>Você está em %d%%, alvo: %d%%.</translation>
    </message>
    <message>
        <source>Your AI coach writes your pillars and post ideas. Without it, you still get the right content mix for your goal and can add your own pillars.</source>
        <translation>Seu coach de IA escreve seus pilares e ideias de posts. Sem ele, você ainda recebe o mix de conteúdo certo para a sua meta e pode adicionar seus próprios pilares.</translation>
    </message>
    <message>
        <source>Your LinkedIn strategy</source>
        <translation>Sua estratégia no LinkedIn</translation>
    </message>
    <message>
        <source>Your coach is building your strategy. This takes about 30 seconds…</source>
        <translation>Seu coach está criando sua estratégia. Isso leva cerca de 30 segundos…</translation>
    </message>
    <message>
        <source>Your content mix</source>
        <translation>Seu mix de conteúdo</translation>
    </message>
    <message>
        <source>Your idea</source>
        <translation>Sua ideia</translation>
    </message>
    <message>
        <source>Your product, service or newsletter</source>
        <translation>Seu produto, serviço ou newsletter</translation>
    </message>
    <message>
        <source>Your strategy</source>
        <translation>Sua estratégia</translation>
    </message>
    <message>
        <source>Your target. Tag your posts to see how you&apos;re doing.</source>
        <translation>Seu alvo. Marque seus posts para ver como você está indo.</translation>
    </message>
    <message>
        <source>e.g. A booking app for clinics</source>
        <translation>ex.: Um app de agendamento para clínicas</translation>
    </message>
    <message>
        <source>e.g. Founders of small clinics</source>
        <translation>ex.: Fundadores de pequenas clínicas</translation>
    </message>
    <message>
        <source>e.g. Healthcare, running a small team, product design</source>
        <translation>ex.: Saúde, gestão de uma equipe pequena, design de produto</translation>
    </message>
    <message>
        <source>e.g. Lessons from my clients</source>
        <translation>ex.: Lições dos meus clientes</translation>
    </message>
    <message>
        <source>That key has spaces or line breaks inside. Copy it again from the provider&apos;s page.</source>
        <translation>Essa chave tem espaços ou quebras de linha. Copie de novo na página do provedor.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the key in your system keyring. Unlock the keyring and try again.</source>
        <translation>Não foi possível salvar a chave no chaveiro do seu sistema. Desbloqueie o chaveiro e tente de novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the key from your system keyring. Unlock the keyring and try again.</source>
        <translation>Não foi possível remover a chave do chaveiro do seu sistema. Desbloqueie o chaveiro e tente de novo.</translation>
    </message>
    <message>
        <source>Your post is on the clipboard, but your browser didn&apos;t open. Open LinkedIn, paste it with Ctrl+V and publish or schedule it, then tell Kestrin when it goes live.</source>
        <translation>Seu post está na área de transferência, mas o navegador não abriu. Abra o LinkedIn, cole com Ctrl+V e publique ou agende; depois conte ao Kestrin quando ele entrar no ar.</translation>
    </message>
    <message>
        <source>Opens the download page of the new version in your browser.</source>
        <translation>Abre a página de download da nova versão no seu navegador.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Procurando atualizações…</translation>
    </message>
    <message>
        <source>Could not check for updates. Kestrin tries again later.</source>
        <translation>Não foi possível verificar se há atualizações. O Kestrin tentará de novo mais tarde.</translation>
    </message>
    <message>
        <source>Kestrin does not install updates by itself on Linux: your package manager or the download page does.</source>
        <translation>No Linux, o Kestrin não instala atualizações sozinho: seu gerenciador de pacotes ou a página de download faz isso.</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Then reply to talk it through.</source>
        <translation>Receba feedback honesto e específico sobre seu gancho, sua estrutura e sua chamada para ação. Depois responda para conversar a respeito.</translation>
    </message>
    <message>
        <source>The answer was too large to read.</source>
        <translation>A resposta era grande demais para ser lida.</translation>
    </message>
    <message>
        <source>Your latest changes can&apos;t be saved.</source>
        <translation>Suas últimas alterações não podem ser salvas.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t write to %@ (%@). It keeps trying and saves everything as soon as it can. Don&apos;t quit Kestrin until then.</source>
        <translation>O Kestrin não consegue gravar em %@ (%@). Ele continua tentando e salva tudo assim que puder. Não feche o Kestrin até lá.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Your latest changes aren&apos;t saved.</source>
        <translation>Suas últimas alterações não estão salvas.</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t write to %@ (%@). If you quit now, the changes since the last save are lost.</source>
        <translation>O Kestrin não conseguiu gravar em %@ (%@). Se você sair agora, as alterações desde o último salvamento serão perdidas.</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t read your data file.</source>
        <translation>O Kestrin não conseguiu ler seu arquivo de dados.</translation>
    </message>
    <message>
        <source>It may be damaged, so Kestrin started with an empty one. Nothing in it was deleted: the old file is kept as %@.</source>
        <translation>Ele pode estar danificado, então o Kestrin começou com um vazio. Nada nele foi apagado: o arquivo antigo foi mantido como %@.</translation>
    </message>
    <message>
        <source>the data file could not be read nor moved aside</source>
        <translation>o arquivo de dados não pôde ser lido nem posto de lado</translation>
    </message>
    <message>
        <source>the new copy came out short</source>
        <translation>a nova cópia ficou incompleta</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>A solicitação demorou demais.</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t make a secure connection to the server.</source>
        <translation>O Kestrin não conseguiu estabelecer uma conexão segura com o servidor.</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t reach the server through your proxy. Check your network settings.</source>
        <translation>O Kestrin não consegue acessar o servidor pelo seu proxy. Verifique suas configurações de rede.</translation>
    </message>
    <message>
        <source>Your browser didn&apos;t open</source>
        <translation>Seu navegador não abriu</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the address. Copy it and open it in your browser.</source>
        <translation>Este computador não conseguiu abrir o endereço. Copie e abra no seu navegador.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>Checking this computer…</source>
        <translation>Verificando este computador…</translation>
    </message>
    <message>
        <source>Not available yet: install the free Ollama server on this computer to use it.</source>
        <translation>Ainda não disponível: instale o servidor gratuito Ollama neste computador para usá-lo.</translation>
    </message>
    <message>
        <source>Not set up yet: the model is a one-time free download.</source>
        <translation>Ainda não configurado: o modelo é um download único e gratuito.</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t reach the server. Check your internet connection.</source>
        <translation>O Kestrin não consegue acessar o servidor. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>Your goal changed? Edit your answers anytime and build a new plan.</source>
        <translation>Sua meta mudou? Edite suas respostas quando quiser e crie um novo plano.</translation>
    </message>
    <message>
        <source>The coach&apos;s answer couldn&apos;t be read. Try again.</source>
        <translation>Não foi possível ler a resposta do coach. Tente de novo.</translation>
    </message>
    <message>
        <source>Notifications unavailable</source>
        <translation>Notificações indisponíveis</translation>
    </message>
    <message>
        <source>No notification service could show your reminders. Kestrin tries again while a reminder is due.</source>
        <translation>Nenhum serviço de notificações conseguiu mostrar seus lembretes. O Kestrin tenta de novo enquanto um lembrete estiver pendente.</translation>
    </message>
    <message>
        <source>No sound output. Connect speakers or headphones, then pick a track again.</source>
        <translation>Sem saída de som. Conecte alto-falantes ou fones de ouvido e escolha uma faixa novamente.</translation>
    </message>
    <message>
        <source>Hello! Feedback on Kestrin</source>
        <translation>Olá! Feedback sobre o Kestrin</translation>
    </message>
    <message>
        <source>This copy of Kestrin has no address for feedback. Your message is copied so you can paste it into an email or chat to whoever gave you Kestrin.</source>
        <translation>Esta cópia do Kestrin não tem endereço para feedback. Sua mensagem é copiada para que você possa colá-la em um e-mail ou chat para quem lhe deu o Kestrin.</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copiar mensagem</translation>
    </message>
    <message>
        <source>Your ideas decide what comes in the next version of Kestrin.</source>
        <translation>Suas ideias decidem o que chega na próxima versão do Kestrin.</translation>
    </message>
    <message>
        <source>Paste it with **Ctrl+V** into an email or chat to whoever gave you Kestrin. Thank you!</source>
        <translation>Cole com **Ctrl+V** em um e-mail ou chat para quem lhe deu o Kestrin. Obrigado!</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>não foi possível gravar as configurações</translation>
    </message>
    <message>
        <source>The free local coach needs a 64-bit x86 or ARM processor. ChatGPT or Claude with your own API key work on any computer.</source>
        <translation>O coach local gratuito precisa de um processador x86 ou ARM de 64 bits. O ChatGPT ou o Claude com sua própria chave de API funcionam em qualquer computador.</translation>
    </message>
    <message>
        <source>The free local coach needs the Ollama local model server, which isn&apos;t installed on this computer. Get it with its Linux installer from ollama.com. ChatGPT or Claude with your own API key work without it.</source>
        <translation>O coach local gratuito precisa do servidor de modelos local Ollama, que não está instalado neste computador. Instale-o com o instalador para Linux em ollama.com. O ChatGPT ou o Claude com sua própria chave de API funcionam sem ele.</translation>
    </message>
    <message>
        <source>Use ChatGPT or Claude with your own API key, or install the free local model server for the private coach.</source>
        <translation>Use o ChatGPT ou o Claude com sua própria chave de API, ou instale o servidor de modelos local gratuito para o coach privado.</translation>
    </message>
    <message>
        <source>This build has no release feed, so Kestrin doesn&apos;t check for updates: they come from your package manager or the download page.</source>
        <translation>Esta versão não tem um feed de lançamentos, então o Kestrin não procura atualizações: elas vêm do seu gerenciador de pacotes ou da página de download.</translation>
    </message>
    <message>
        <source>Linux offers no way to hide a window from screen sharing.</source>
        <translation>O Linux não oferece nenhuma forma de ocultar uma janela do compartilhamento de tela.</translation>
    </message>
    <message>
        <source>The rest of this answer is left out: it was too long to show here.</source>
        <translation>O resto desta resposta foi omitido: era longa demais para ser mostrada aqui.</translation>
    </message>
    <message>
        <source>The folder couldn&apos;t be opened</source>
        <translation>Não foi possível abrir a pasta</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the folder. Copy its location and open it in your file manager.</source>
        <translation>Este computador não conseguiu abrir a pasta. Copie o caminho dela e abra-a no seu gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>Copy location</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>No notification service answers on this computer.</source>
        <translation>Nenhum serviço de notificações responde neste computador.</translation>
    </message>
    <message>
        <source>Set up an AI coach to get your own strategy</source>
        <translation>Configure um coach de IA para ter sua própria estratégia</translation>
    </message>
    <message>
        <source>Once it&apos;s set up, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It also reviews your drafts before you post. On this computer, use ChatGPT or Claude with your own API key.</source>
        <translation>Depois de configurado, seu coach escreve seu posicionamento, seus pilares de conteúdo e ideias de posts para o seu objetivo em cerca de 30 segundos. Ele também revisa seus rascunhos antes de você publicar. Neste computador, use o ChatGPT ou o Claude com sua própria chave de API.</translation>
    </message>
    <message>
        <source>Once it&apos;s set up, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It also reviews your drafts before you post. For the free coach, install the local model server named below; or use ChatGPT or Claude with your own API key.</source>
        <translation>Depois de configurado, seu coach escreve seu posicionamento, seus pilares de conteúdo e ideias de posts para o seu objetivo em cerca de 30 segundos. Ele também revisa seus rascunhos antes de você publicar. Para o coach gratuito, instale o servidor de modelos local indicado abaixo; ou use o ChatGPT ou o Claude com sua própria chave de API.</translation>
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
        <translation>Estruturas</translation>
    </message>
    <message>
        <source>Storytelling</source>
        <translation>Storytelling</translation>
    </message>
    <message>
        <source>Persuasion</source>
        <translation>Persuasão</translation>
    </message>
    <message>
        <source>Endings</source>
        <translation>Fechamentos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Write with this</source>
        <translation>Escrever com esta</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Táticas</translation>
    </message>
    <message>
        <source>Copywriting tactics: pick a framework to write this post</source>
        <translation>Táticas de copywriting: escolha um framework para escrever este post</translation>
    </message>
    <message>
        <source>Copywriting tactics</source>
        <translation>Táticas de copywriting</translation>
    </message>
    <message>
        <source>Pick a card to structure this post. Each tactic is a proven way to grab attention and keep people reading.</source>
        <translation>Escolha um card para estruturar este post. Cada tática é uma forma comprovada de prender a atenção e manter as pessoas lendo.</translation>
    </message>
    <message>
        <source>Insert outline</source>
        <translation>Inserir roteiro</translation>
    </message>
    <message>
        <source>Adds the steps as guide lines you replace with your own words</source>
        <translation>Adiciona os passos como linhas-guia que você substitui pelas suas próprias palavras</translation>
    </message>
    <message>
        <source>Change tactic</source>
        <translation>Trocar tática</translation>
    </message>
    <message>
        <source>Remove tactic</source>
        <translation>Remover tática</translation>
    </message>
    <message>
        <source>Your AI coach will also tell you how well your draft follows this tactic.</source>
        <translation>Seu coach de IA também vai dizer o quanto seu rascunho segue esta tática.</translation>
    </message>
    <message>
        <source>Write with a tactic</source>
        <translation>Escrever com uma tática</translation>
    </message>
    <message>
        <source>Pick a copywriting framework and follow its steps while you write.</source>
        <translation>Escolha um framework de copywriting e siga os passos dele enquanto escreve.</translation>
    </message>
    <message>
        <source>Browse tactics</source>
        <translation>Ver táticas</translation>
    </message>
    <message>
        <source>Proven frameworks to hook readers, structure your ideas and end strong. Open a card to learn it, then use it from Compose.</source>
        <translation>Frameworks comprovados para fisgar leitores, estruturar suas ideias e terminar com força. Abra um card para aprender e depois use no editor.</translation>
    </message>
    <message>
        <source>Tactic</source>
        <translation>Tática</translation>
    </message>
    <message>
        <source>Bold Claim</source>
        <translation>Afirmação Ousada</translation>
    </message>
    <message>
        <source>Open with a statement people can&apos;t ignore.</source>
        <translation>Abra com uma frase que ninguém consegue ignorar.</translation>
    </message>
    <message>
        <source>When you have a strong opinion or a surprising insight.</source>
        <translation>Quando você tem uma opinião forte ou um insight surpreendente.</translation>
    </message>
    <message>
        <source>Most productivity advice makes you slower.</source>
        <translation>A maioria dos conselhos de produtividade deixa você mais lento.</translation>
    </message>
    <message>
        <source>Curiosity Gap</source>
        <translation>Lacuna de Curiosidade</translation>
    </message>
    <message>
        <source>Hint at something valuable, reveal it later.</source>
        <translation>Insinue algo valioso e revele depois.</translation>
    </message>
    <message>
        <source>When the payoff is a lesson, a twist or a result.</source>
        <translation>Quando a recompensa é uma lição, uma reviravolta ou um resultado.</translation>
    </message>
    <message>
        <source>One question in a job interview changed how I hire forever.</source>
        <translation>Uma pergunta numa entrevista de emprego mudou para sempre o meu jeito de contratar.</translation>
    </message>
    <message>
        <source>Number Hook</source>
        <translation>Gancho com Número</translation>
    </message>
    <message>
        <source>A specific number makes people stop scrolling.</source>
        <translation>Um número específico faz as pessoas pararem de rolar.</translation>
    </message>
    <message>
        <source>When you have data, a result or a timeframe.</source>
        <translation>Quando você tem dados, um resultado ou um prazo.</translation>
    </message>
    <message>
        <source>37 rejections. 1 yes. Here&apos;s what changed.</source>
        <translation>37 rejeições. 1 sim. Veja o que mudou.</translation>
    </message>
    <message>
        <source>Contrarian Take</source>
        <translation>Opinião Contrária</translation>
    </message>
    <message>
        <source>Challenge what everyone in your field repeats.</source>
        <translation>Questione o que todo mundo na sua área repete.</translation>
    </message>
    <message>
        <source>When common advice didn&apos;t work for you.</source>
        <translation>Quando o conselho de sempre não funcionou para você.</translation>
    </message>
    <message>
        <source>Everyone says post every day. I posted twice a week and grew faster.</source>
        <translation>Todo mundo diz para postar todo dia. Eu postei duas vezes por semana e cresci mais rápido.</translation>
    </message>
    <message>
        <source>AIDA</source>
        <translation>AIDA</translation>
    </message>
    <message>
        <source>Attention, Interest, Desire, Action.</source>
        <translation>Atenção, Interesse, Desejo, Ação.</translation>
    </message>
    <message>
        <source>When you want readers to take one specific action.</source>
        <translation>Quando você quer que os leitores tomem uma ação específica.</translation>
    </message>
    <message>
        <source>Attention: &quot;I almost quit in March.&quot; → Action: &quot;Comment &apos;guide&apos; and I&apos;ll send it.&quot;</source>
        <translation>Atenção: &quot;Quase desisti em março.&quot; → Ação: &quot;Comente &apos;guia&apos; e eu te envio.&quot;</translation>
    </message>
    <message>
        <source>Problem, Agitate, Solve</source>
        <translation>Problema, Agitação, Solução</translation>
    </message>
    <message>
        <source>Name the pain, make it felt, then offer relief.</source>
        <translation>Nomeie a dor, faça sentir e depois ofereça alívio.</translation>
    </message>
    <message>
        <source>When your reader has a clear problem you can help with.</source>
        <translation>Quando seu leitor tem um problema claro com o qual você pode ajudar.</translation>
    </message>
    <message>
        <source>Meetings eat your week. Deep work disappears. Here&apos;s the 1 rule that gave me my mornings back.</source>
        <translation>As reuniões devoram sua semana. O trabalho focado some. Aqui está 1 regra que me devolveu minhas manhãs.</translation>
    </message>
    <message>
        <source>Before, After, Bridge</source>
        <translation>Antes, Depois, Ponte</translation>
    </message>
    <message>
        <source>Show the change and how to cross over.</source>
        <translation>Mostre a mudança e como fazer a travessia.</translation>
    </message>
    <message>
        <source>When you or a client went through a transformation.</source>
        <translation>Quando você ou um cliente passou por uma transformação.</translation>
    </message>
    <message>
        <source>Before: 2 hours writing each post. After: 20 minutes. The bridge: a daily 50-word habit.</source>
        <translation>Antes: 2 horas escrevendo cada post. Depois: 20 minutos. A ponte: um hábito diário de 50 palavras.</translation>
    </message>
    <message>
        <source>Listicle</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Lessons, tips or mistakes in a scannable list.</source>
        <translation>Lições, dicas ou erros numa lista fácil de escanear.</translation>
    </message>
    <message>
        <source>When you have several small insights on one topic.</source>
        <translation>Quando você tem vários pequenos insights sobre um tema.</translation>
    </message>
    <message>
        <source>5 things I wish I knew in my first year as a manager:</source>
        <translation>5 coisas que eu queria ter sabido no meu primeiro ano como gestor:</translation>
    </message>
    <message>
        <source>Feature, Advantage, Benefit</source>
        <translation>Característica, Vantagem, Benefício</translation>
    </message>
    <message>
        <source>Turn what something is into why it matters.</source>
        <translation>Transforme o que algo é em por que isso importa.</translation>
    </message>
    <message>
        <source>When you share a product, project or launch.</source>
        <translation>Quando você compartilha um produto, projeto ou lançamento.</translation>
    </message>
    <message>
        <source>It reminds you to post → you never forget → you finally build the habit.</source>
        <translation>Ele te lembra de postar → você nunca esquece → você finalmente cria o hábito.</translation>
    </message>
    <message>
        <source>Mini Hero&apos;s Journey</source>
        <translation>Mini Jornada do Herói</translation>
    </message>
    <message>
        <source>Struggle, turning point, lesson.</source>
        <translation>Dificuldade, virada, lição.</translation>
    </message>
    <message>
        <source>When you overcame something your readers face too.</source>
        <translation>Quando você superou algo que seus leitores também enfrentam.</translation>
    </message>
    <message>
        <source>I was the quiet one in every meeting. Then a manager asked me one question…</source>
        <translation>Eu era o calado em todas as reuniões. Até que um gestor me fez uma pergunta…</translation>
    </message>
    <message>
        <source>Star, Story, Solution</source>
        <translation>Estrela, História, Solução</translation>
    </message>
    <message>
        <source>Introduce someone, tell their story, share what worked.</source>
        <translation>Apresente alguém, conte a história dessa pessoa e compartilhe o que funcionou.</translation>
    </message>
    <message>
        <source>When a client, colleague or friend has a story worth telling.</source>
        <translation>Quando um cliente, colega ou amigo tem uma história que vale a pena contar.</translation>
    </message>
    <message>
        <source>Lena had 3 interviews and 0 offers. Then she changed one thing in her CV.</source>
        <translation>A Lena tinha feito 3 entrevistas e recebido 0 propostas. Então ela mudou uma coisa no currículo.</translation>
    </message>
    <message>
        <source>Zoom-in Moment</source>
        <translation>Momento em Close</translation>
    </message>
    <message>
        <source>Drop the reader into one vivid scene.</source>
        <translation>Coloque o leitor dentro de uma cena vívida.</translation>
    </message>
    <message>
        <source>When a single moment says more than a summary.</source>
        <translation>Quando um único momento diz mais que um resumo.</translation>
    </message>
    <message>
        <source>3:47 a.m. The server was down and my phone wouldn&apos;t stop buzzing.</source>
        <translation>3h47 da manhã. O servidor tinha caído e meu celular não parava de vibrar.</translation>
    </message>
    <message>
        <source>Mistake to Lesson</source>
        <translation>Do Erro à Lição</translation>
    </message>
    <message>
        <source>Own a mistake and share what it taught you.</source>
        <translation>Assuma um erro e compartilhe o que ele te ensinou.</translation>
    </message>
    <message>
        <source>When you got something wrong and learned from it.</source>
        <translation>Quando você errou em algo e aprendeu com isso.</translation>
    </message>
    <message>
        <source>I hired fast to grow fast. It cost us 6 months.</source>
        <translation>Contratei rápido para crescer rápido. Isso nos custou 6 meses.</translation>
    </message>
    <message>
        <source>Show, Don&apos;t Tell</source>
        <translation>Mostre, Não Conte</translation>
    </message>
    <message>
        <source>Replace adjectives with specifics.</source>
        <translation>Troque adjetivos por detalhes concretos.</translation>
    </message>
    <message>
        <source>When your draft says &apos;amazing&apos;, &apos;huge&apos; or &apos;hard work&apos;.</source>
        <translation>Quando seu rascunho diz &apos;incrível&apos;, &apos;enorme&apos; ou &apos;muito trabalho&apos;.</translation>
    </message>
    <message>
        <source>Not &quot;I worked hard&quot; but &quot;I wrote 200 cold emails in two weeks.&quot;</source>
        <translation>Não &quot;trabalhei muito&quot;, mas &quot;escrevi 200 e-mails frios em duas semanas.&quot;</translation>
    </message>
    <message>
        <source>Objection Flip</source>
        <translation>Virada de Objeção</translation>
    </message>
    <message>
        <source>Answer the doubt before readers raise it.</source>
        <translation>Responda à dúvida antes que os leitores a levantem.</translation>
    </message>
    <message>
        <source>When readers might think &apos;that won&apos;t work for me&apos;.</source>
        <translation>Quando os leitores podem pensar &apos;isso não vai funcionar para mim&apos;.</translation>
    </message>
    <message>
        <source>&quot;I don&apos;t have time to post.&quot; Fair. That&apos;s why I write in 10-minute sprints.</source>
        <translation>&quot;Não tenho tempo para postar.&quot; Justo. É por isso que escrevo em sprints de 10 minutos.</translation>
    </message>
    <message>
        <source>Question Close</source>
        <translation>Fechamento com Pergunta</translation>
    </message>
    <message>
        <source>End with a question people want to answer.</source>
        <translation>Termine com uma pergunta que as pessoas queiram responder.</translation>
    </message>
    <message>
        <source>When you want comments and conversation.</source>
        <translation>Quando você quer comentários e conversa.</translation>
    </message>
    <message>
        <source>What&apos;s one habit that changed your work this year?</source>
        <translation>Qual hábito mudou o seu trabalho este ano?</translation>
    </message>
    <message>
        <source>Takeaway Close</source>
        <translation>Fechamento com Lição</translation>
    </message>
    <message>
        <source>Leave one memorable line.</source>
        <translation>Deixe uma frase memorável.</translation>
    </message>
    <message>
        <source>When your post teaches a lesson.</source>
        <translation>Quando seu post ensina uma lição.</translation>
    </message>
    <message>
        <source>Consistency beats intensity.</source>
        <translation>Constância vence intensidade.</translation>
    </message>
    <message>
        <source>Soft CTA</source>
        <translation>CTA Suave</translation>
    </message>
    <message>
        <source>Invite a next step without selling.</source>
        <translation>Convide para um próximo passo sem vender.</translation>
    </message>
    <message>
        <source>When you want people to follow, subscribe or try something.</source>
        <translation>Quando você quer que as pessoas sigam, se inscrevam ou experimentem algo.</translation>
    </message>
    <message>
        <source>I share one writing tip every Tuesday. Follow if that helps.</source>
        <translation>Compartilho uma dica de escrita toda terça. Me siga se isso te ajudar.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Afirmação</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Por quê</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convite</translation>
    </message>
    <message>
        <source>Tease</source>
        <translation>Provocação</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Desenvolvimento</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Revelação</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lição</translation>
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
        <translation>Como</translation>
    </message>
    <message>
        <source>Takeaway</source>
        <translation>Aprendizado</translation>
    </message>
    <message>
        <source>Common belief</source>
        <translation>Crença comum</translation>
    </message>
    <message>
        <source>Your view</source>
        <translation>Sua visão</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidência</translation>
    </message>
    <message>
        <source>Nuance</source>
        <translation>Nuance</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interesse</translation>
    </message>
    <message>
        <source>Desire</source>
        <translation>Desejo</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Agitate</source>
        <translation>Agitação</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solução</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Ponte</translation>
    </message>
    <message>
        <source>Promise</source>
        <translation>Promessa</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Wrap-up</source>
        <translation>Conclusão</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Característica</translation>
    </message>
    <message>
        <source>Advantage</source>
        <translation>Vantagem</translation>
    </message>
    <message>
        <source>Benefit</source>
        <translation>Benefício</translation>
    </message>
    <message>
        <source>Struggle</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Turning point</source>
        <translation>Virada</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solução</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Tensão</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Identificar</translation>
    </message>
    <message>
        <source>Specify</source>
        <translation>Especificar</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Objection</source>
        <translation>Objeção</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Reconhecer</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Recap</source>
        <translation>Recapitular</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Distill</source>
        <translation>Condensar</translation>
    </message>
    <message>
        <source>Isolate</source>
        <translation>Isolar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Próximo passo</translation>
    </message>
    <message>
        <source>What do you believe that most people don&apos;t say out loud?</source>
        <translation>No que você acredita que a maioria das pessoas não diz em voz alta?</translation>
    </message>
    <message>
        <source>What experience gives you the right to say it?</source>
        <translation>Que experiência te dá o direito de dizer isso?</translation>
    </message>
    <message>
        <source>What example or result backs it up?</source>
        <translation>Que exemplo ou resultado sustenta isso?</translation>
    </message>
    <message>
        <source>Ask readers whether they agree.</source>
        <translation>Pergunte aos leitores se eles concordam.</translation>
    </message>
    <message>
        <source>What surprising outcome can you hint at without revealing it?</source>
        <translation>Que resultado surpreendente você pode insinuar sem revelar?</translation>
    </message>
    <message>
        <source>What happened along the way?</source>
        <translation>O que aconteceu no caminho?</translation>
    </message>
    <message>
        <source>What&apos;s the answer or the twist?</source>
        <translation>Qual é a resposta ou a reviravolta?</translation>
    </message>
    <message>
        <source>What should the reader take from it?</source>
        <translation>O que o leitor deve levar disso?</translation>
    </message>
    <message>
        <source>What specific number sums up your story?</source>
        <translation>Que número específico resume sua história?</translation>
    </message>
    <message>
        <source>What does that number mean, and why does it matter?</source>
        <translation>O que esse número significa e por que ele importa?</translation>
    </message>
    <message>
        <source>How did you get there?</source>
        <translation>Como você chegou lá?</translation>
    </message>
    <message>
        <source>What can the reader apply?</source>
        <translation>O que o leitor pode aplicar?</translation>
    </message>
    <message>
        <source>What does everyone in your industry say?</source>
        <translation>O que todo mundo no seu setor diz?</translation>
    </message>
    <message>
        <source>Where do you disagree, and why?</source>
        <translation>Onde você discorda, e por quê?</translation>
    </message>
    <message>
        <source>What happened when you did the opposite?</source>
        <translation>O que aconteceu quando você fez o contrário?</translation>
    </message>
    <message>
        <source>When is the common advice still right?</source>
        <translation>Quando o conselho de sempre ainda está certo?</translation>
    </message>
    <message>
        <source>What line will stop the scroll?</source>
        <translation>Que frase vai fazer o leitor parar de rolar?</translation>
    </message>
    <message>
        <source>What detail makes them want to know more?</source>
        <translation>Que detalhe faz o leitor querer saber mais?</translation>
    </message>
    <message>
        <source>What will their life look like with this?</source>
        <translation>Como vai ser a vida do leitor com isso?</translation>
    </message>
    <message>
        <source>What exactly should they do next?</source>
        <translation>O que exatamente o leitor deve fazer a seguir?</translation>
    </message>
    <message>
        <source>What frustrates your reader?</source>
        <translation>O que frustra o seu leitor?</translation>
    </message>
    <message>
        <source>What does it cost them if nothing changes?</source>
        <translation>Quanto custa para o leitor se nada mudar?</translation>
    </message>
    <message>
        <source>What worked for you or your clients?</source>
        <translation>O que funcionou para você ou para seus clientes?</translation>
    </message>
    <message>
        <source>What was life like before?</source>
        <translation>Como era a vida antes?</translation>
    </message>
    <message>
        <source>What is it like now?</source>
        <translation>Como é agora?</translation>
    </message>
    <message>
        <source>What got you from one to the other?</source>
        <translation>O que levou você de um ponto ao outro?</translation>
    </message>
    <message>
        <source>How many points, and what will the reader gain?</source>
        <translation>Quantos pontos, e o que o leitor vai ganhar?</translation>
    </message>
    <message>
        <source>One short line per point, most valuable first.</source>
        <translation>Uma linha curta por ponto, o mais valioso primeiro.</translation>
    </message>
    <message>
        <source>Which point matters most to you, and why?</source>
        <translation>Qual ponto mais importa para você, e por quê?</translation>
    </message>
    <message>
        <source>What is it, or what does it do?</source>
        <translation>O que é, ou o que faz?</translation>
    </message>
    <message>
        <source>What does that make better or easier?</source>
        <translation>O que isso torna melhor ou mais fácil?</translation>
    </message>
    <message>
        <source>How does the reader&apos;s day or work change?</source>
        <translation>Como muda o dia ou o trabalho do leitor?</translation>
    </message>
    <message>
        <source>Where were you stuck?</source>
        <translation>Onde você estava travado?</translation>
    </message>
    <message>
        <source>What moment or decision changed things?</source>
        <translation>Que momento ou decisão mudou as coisas?</translation>
    </message>
    <message>
        <source>What happened after?</source>
        <translation>O que aconteceu depois?</translation>
    </message>
    <message>
        <source>What would you tell someone in your old shoes?</source>
        <translation>O que você diria para alguém no lugar em que você estava?</translation>
    </message>
    <message>
        <source>Who is the person, and what did they want?</source>
        <translation>Quem é a pessoa, e o que ela queria?</translation>
    </message>
    <message>
        <source>What got in their way?</source>
        <translation>O que atrapalhou essa pessoa?</translation>
    </message>
    <message>
        <source>What finally worked for them?</source>
        <translation>O que finalmente funcionou para essa pessoa?</translation>
    </message>
    <message>
        <source>Where were you, and what did you see or hear?</source>
        <translation>Onde você estava, e o que viu ou ouviu?</translation>
    </message>
    <message>
        <source>What was at stake in that moment?</source>
        <translation>O que estava em jogo naquele momento?</translation>
    </message>
    <message>
        <source>Why does that moment still matter to you?</source>
        <translation>Por que esse momento ainda importa para você?</translation>
    </message>
    <message>
        <source>What did you get wrong?</source>
        <translation>Em que você errou?</translation>
    </message>
    <message>
        <source>What did it cost you?</source>
        <translation>Quanto isso te custou?</translation>
    </message>
    <message>
        <source>What do you do differently now?</source>
        <translation>O que você faz diferente agora?</translation>
    </message>
    <message>
        <source>Which vague words are you using?</source>
        <translation>Que palavras vagas você está usando?</translation>
    </message>
    <message>
        <source>What numbers, names or details prove them?</source>
        <translation>Que números, nomes ou detalhes as comprovam?</translation>
    </message>
    <message>
        <source>What would a camera have recorded?</source>
        <translation>O que uma câmera teria registrado?</translation>
    </message>
    <message>
        <source>What doubt will your reader have?</source>
        <translation>Que dúvida seu leitor vai ter?</translation>
    </message>
    <message>
        <source>Why is that doubt fair?</source>
        <translation>Por que essa dúvida é justa?</translation>
    </message>
    <message>
        <source>What shows it can still work?</source>
        <translation>O que mostra que ainda pode funcionar?</translation>
    </message>
    <message>
        <source>What&apos;s the core idea in one line?</source>
        <translation>Qual é a ideia central em uma linha?</translation>
    </message>
    <message>
        <source>What specific, easy-to-answer question fits it?</source>
        <translation>Que pergunta específica e fácil de responder combina com ela?</translation>
    </message>
    <message>
        <source>If readers remember one sentence, what is it?</source>
        <translation>Se os leitores lembrarem de uma frase, qual é?</translation>
    </message>
    <message>
        <source>Put it alone on the last line.</source>
        <translation>Coloque-a sozinha na última linha.</translation>
    </message>
    <message>
        <source>What did the reader just get from your post?</source>
        <translation>O que o leitor acabou de ganhar com o seu post?</translation>
    </message>
    <message>
        <source>What small, optional step can they take?</source>
        <translation>Que passo pequeno e opcional o leitor pode dar?</translation>
    </message>
    <message>
        <source>What&apos;s in it for them?</source>
        <translation>O que o leitor ganha com isso?</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>A mistake you made early in your career and what it taught you.</source>
        <translation>Um erro que você cometeu no começo da carreira e o que ele te ensinou.</translation>
    </message>
    <message>
        <source>The best piece of advice you ever got at work, and who gave it to you.</source>
        <translation>O melhor conselho que você já recebeu no trabalho, e quem te deu.</translation>
    </message>
    <message>
        <source>Something you believe about your industry that most people don&apos;t.</source>
        <translation>Algo em que você acredita sobre o seu setor e a maioria das pessoas não.</translation>
    </message>
    <message>
        <source>A tool or habit that saves you at least an hour a week.</source>
        <translation>Uma ferramenta ou hábito que te economiza pelo menos uma hora por semana.</translation>
    </message>
    <message>
        <source>What you&apos;d tell yourself on the first day of your current job.</source>
        <translation>O que você diria a si mesmo no primeiro dia do seu emprego atual.</translation>
    </message>
    <message>
        <source>A small win from this week that nobody noticed.</source>
        <translation>Uma pequena vitória desta semana que ninguém notou.</translation>
    </message>
    <message>
        <source>The question you get asked the most, answered properly.</source>
        <translation>A pergunta que você mais ouve, respondida direito.</translation>
    </message>
    <message>
        <source>A project that failed, and what you&apos;d do differently.</source>
        <translation>Um projeto que deu errado, e o que você faria diferente.</translation>
    </message>
    <message>
        <source>Three things you learned this month.</source>
        <translation>Três coisas que você aprendeu este mês.</translation>
    </message>
    <message>
        <source>A behind-the-scenes look at how you actually work.</source>
        <translation>Os bastidores de como você realmente trabalha.</translation>
    </message>
    <message>
        <source>Someone who helped you grow. Thank them publicly.</source>
        <translation>Alguém que te ajudou a crescer. Agradeça publicamente.</translation>
    </message>
    <message>
        <source>A myth in your field you want to bust.</source>
        <translation>Um mito da sua área que você quer derrubar.</translation>
    </message>
    <message>
        <source>The hardest decision you made this year.</source>
        <translation>A decisão mais difícil que você tomou este ano.</translation>
    </message>
    <message>
        <source>What you&apos;re building right now, and why.</source>
        <translation>O que você está construindo agora, e por quê.</translation>
    </message>
    <message>
        <source>A book, podcast or video that changed how you think.</source>
        <translation>Um livro, podcast ou vídeo que mudou sua forma de pensar.</translation>
    </message>
    <message>
        <source>Your morning routine, honestly.</source>
        <translation>Sua rotina matinal, com sinceridade.</translation>
    </message>
    <message>
        <source>A moment you almost quit, and why you didn&apos;t.</source>
        <translation>Um momento em que você quase desistiu, e por que não desistiu.</translation>
    </message>
    <message>
        <source>What a great manager did for you that you still remember.</source>
        <translation>O que um ótimo gestor fez por você e que você ainda lembra.</translation>
    </message>
    <message>
        <source>A trend everyone is excited about that you&apos;re skeptical of.</source>
        <translation>Uma tendência que anima todo mundo, mas da qual você desconfia.</translation>
    </message>
    <message>
        <source>Your process for something you&apos;re good at, step by step.</source>
        <translation>Seu processo para algo em que você é bom, passo a passo.</translation>
    </message>
    <message>
        <source>A number from your work that surprised you.</source>
        <translation>Um número do seu trabalho que te surpreendeu.</translation>
    </message>
    <message>
        <source>The difference between how your job looks and what it really is.</source>
        <translation>A diferença entre como o seu trabalho parece e o que ele realmente é.</translation>
    </message>
    <message>
        <source>A lesson from outside work (sport, family, travel) that applies at work.</source>
        <translation>Uma lição de fora do trabalho (esporte, família, viagem) que vale no trabalho.</translation>
    </message>
    <message>
        <source>What you&apos;d do with an extra hour every day.</source>
        <translation>O que você faria com uma hora a mais por dia.</translation>
    </message>
    <message>
        <source>A conversation that changed your mind.</source>
        <translation>Uma conversa que te fez mudar de ideia.</translation>
    </message>
    <message>
        <source>How you handle rejection.</source>
        <translation>Como você lida com a rejeição.</translation>
    </message>
    <message>
        <source>Before and after: something you improved.</source>
        <translation>Antes e depois: algo que você melhorou.</translation>
    </message>
    <message>
        <source>A beginner&apos;s question that is actually brilliant.</source>
        <translation>Uma pergunta de iniciante que é, na verdade, brilhante.</translation>
    </message>
    <message>
        <source>What you wish more people asked you about.</source>
        <translation>Aquilo sobre o que você gostaria que mais pessoas te perguntassem.</translation>
    </message>
    <message>
        <source>Your unpopular opinion about meetings, email or remote work.</source>
        <translation>Sua opinião impopular sobre reuniões, e-mail ou trabalho remoto.</translation>
    </message>
    <message>
        <source>A skill you&apos;re learning right now, and how it&apos;s going.</source>
        <translation>Uma habilidade que você está aprendendo agora, e como está indo.</translation>
    </message>
    <message>
        <source>The best customer or client story you can share.</source>
        <translation>A melhor história de cliente que você pode compartilhar.</translation>
    </message>
    <message>
        <source>One thing you stopped doing that made you better.</source>
        <translation>Uma coisa que você parou de fazer e que te fez melhor.</translation>
    </message>
    <message>
        <source>What success looks like for you this year.</source>
        <translation>Como é o sucesso para você este ano.</translation>
    </message>
    <message>
        <source>A tiny change that had an outsized impact.</source>
        <translation>Uma pequena mudança que teve um impacto enorme.</translation>
    </message>
    <message>
        <source>The career path you almost took instead.</source>
        <translation>O caminho profissional que você quase seguiu no lugar deste.</translation>
    </message>
    <message>
        <source>What you look for when you hire (or would hire).</source>
        <translation>O que você procura quando contrata (ou contrataria).</translation>
    </message>
    <message>
        <source>A framework you use to make decisions.</source>
        <translation>Um framework que você usa para tomar decisões.</translation>
    </message>
    <message>
        <source>Something you got wrong in public, and how you fixed it.</source>
        <translation>Algo em que você errou em público, e como corrigiu.</translation>
    </message>
    <message>
        <source>A prediction for your industry in five years.</source>
        <translation>Uma previsão para o seu setor daqui a cinco anos.</translation>
    </message>
    <message>
        <source>The most underrated skill in your job.</source>
        <translation>A habilidade mais subestimada no seu trabalho.</translation>
    </message>
    <message>
        <source>A day in your work life, hour by hour.</source>
        <translation>Um dia da sua vida profissional, hora a hora.</translation>
    </message>
    <message>
        <source>What you learned from a younger colleague.</source>
        <translation>O que você aprendeu com um colega mais jovem.</translation>
    </message>
    <message>
        <source>Your favorite question to ask in an interview.</source>
        <translation>Sua pergunta favorita para fazer em uma entrevista.</translation>
    </message>
    <message>
        <source>How you avoid burnout (or what burnout taught you).</source>
        <translation>Como você evita o burnout (ou o que o burnout te ensinou).</translation>
    </message>
    <message>
        <source>A resource you&apos;d give every newcomer to your field.</source>
        <translation>Um recurso que você daria a todo iniciante na sua área.</translation>
    </message>
    <message>
        <source>The story behind your current role.</source>
        <translation>A história por trás do seu cargo atual.</translation>
    </message>
    <message>
        <source>Something you&apos;re proud of that isn&apos;t on your résumé.</source>
        <translation>Algo de que você se orgulha e que não está no seu currículo.</translation>
    </message>
    <message>
        <source>A goal you set publicly. Hold yourself accountable.</source>
        <translation>Uma meta que você definiu publicamente. Cobre-se por ela.</translation>
    </message>
    <message>
        <source>The simplest explanation of what you do.</source>
        <translation>A explicação mais simples do que você faz.</translation>
    </message>
    <message>
        <source>A recent &apos;aha&apos; moment.</source>
        <translation>Um momento &apos;eureca&apos; recente.</translation>
    </message>
    <message>
        <source>What you&apos;d change about your industry tomorrow if you could.</source>
        <translation>O que você mudaria no seu setor amanhã, se pudesse.</translation>
    </message>
    <message>
        <source>A thank-you post to your team.</source>
        <translation>Um post de agradecimento para a sua equipe.</translation>
    </message>
    <message>
        <source>Three mistakes people make when starting what you do.</source>
        <translation>Três erros que as pessoas cometem quando começam a fazer o que você faz.</translation>
    </message>
    <message>
        <source>Your take on a headline in your industry this week.</source>
        <translation>Sua opinião sobre uma notícia do seu setor desta semana.</translation>
    </message>
    <message>
        <source>A tool you tried and dropped, and why.</source>
        <translation>Uma ferramenta que você testou e abandonou, e por quê.</translation>
    </message>
    <message>
        <source>How you prepare for a big presentation or meeting.</source>
        <translation>Como você se prepara para uma grande apresentação ou reunião.</translation>
    </message>
    <message>
        <source>Your favorite feedback you ever received.</source>
        <translation>O feedback favorito que você já recebeu.</translation>
    </message>
    <message>
        <source>Something you&apos;re curious about right now.</source>
        <translation>Algo que desperta sua curiosidade agora.</translation>
    </message>
    <message>
        <source>A milestone: what got you here?</source>
        <translation>Um marco: o que te trouxe até aqui?</translation>
    </message>
</context>
</TS>
