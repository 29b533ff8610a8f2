<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Your streak has started!</source>
        <translation>Votre série a commencé !</translation>
    </message>
    <message>
        <source>Post more than feels comfortable</source>
        <translation>Publiez plus que ce qui vous semble confortable</translation>
    </message>
    <message>
        <source>When you only post when you can, growth stalls. And it&apos;s tempting to blame the algorithm, your niche or the quality of your content.</source>
        <translation>Quand vous ne publiez que lorsque vous le pouvez, la croissance stagne. Et c&apos;est tentant d&apos;accuser l&apos;algorithme, votre niche ou la qualité de votre contenu.</translation>
    </message>
    <message>
        <source>The accounts bigger than yours are usually bigger for a simpler reason: they post more often, and they&apos;ve kept at it for longer.</source>
        <translation>Les comptes plus gros que le vôtre le sont généralement pour une raison plus simple : ils publient plus souvent, et depuis plus longtemps.</translation>
    </message>
    <message>
        <source>Platforms don&apos;t put a cap on you. They want as much good content as you&apos;ll give them, and every new post is shown to new people, not the same ones. The only real limit is how many good posts you can make.</source>
        <translation>Les plateformes ne vous imposent aucun plafond. Elles veulent autant de bon contenu que vous pourrez leur en donner, et chaque nouveau post est montré à de nouvelles personnes, pas aux mêmes. La seule vraie limite, c&apos;est le nombre de bons posts que vous pouvez créer.</translation>
    </message>
    <message>
        <source>You can&apos;t max out a platform. The only thing you can max out is the number of good posts you can make.</source>
        <translation>Vous ne pouvez pas saturer une plateforme. La seule chose que vous pouvez pousser au maximum, c&apos;est le nombre de bons posts que vous créez.</translation>
    </message>
    <message>
        <source>Count how many posts you published last week, then count how many the biggest account in your space published. For the next 30 days, add one more post a day. If you run out of good ideas before you run out of time, you&apos;ve found your real constraint.</source>
        <translation>Comptez combien de posts vous avez publiés la semaine dernière, puis combien en a publié le plus gros compte de votre domaine. Pendant les 30 prochains jours, ajoutez un post de plus par jour. Si vous êtes à court de bonnes idées avant d&apos;être à court de temps, vous avez trouvé votre vraie contrainte.</translation>
    </message>
    <message>
        <source>A note for you</source>
        <translation>Une note pour vous</translation>
    </message>
    <message>
        <source>Click to read</source>
        <translation>Cliquez pour lire</translation>
    </message>
    <message>
        <source>Your challenge</source>
        <translation>Votre défi</translation>
    </message>
    <message>
        <source>Inspired by %@. Written in our own words.</source>
        <translation>Inspiré de %@. Écrit avec nos propres mots.</translation>
    </message>
    <message>
        <source>Got it, let&apos;s post more</source>
        <translation>Compris, je publie plus</translation>
    </message>
    <message>
        <source>Read the note</source>
        <translation>Lire la note</translation>
    </message>
    <message>
        <source>Saved review · %@</source>
        <translation>Analyse enregistrée · %@</translation>
    </message>
    <message>
        <source>Your draft changed since this review</source>
        <translation>Votre brouillon a changé depuis cette analyse</translation>
    </message>
    <message>
        <source>Your post is ready. Publish it to keep your streak.</source>
        <translation>Votre post est prêt. Publiez-le pour garder votre série.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Ready to post</source>
        <translation>Prêt à publier</translation>
    </message>
    <message>
        <source>Mark as ready</source>
        <translation>Marquer comme prêt</translation>
    </message>
    <message>
        <source>Marked as ready. Click to keep editing.</source>
        <translation>Marqué comme prêt. Cliquez pour continuer à modifier.</translation>
    </message>
    <message>
        <source>Happy with this draft? Mark it as ready to post.</source>
        <translation>Satisfait de ce brouillon ? Marquez-le comme prêt à publier.</translation>
    </message>
    <message>
        <source>Publish your ready post</source>
        <translation>Publier votre post prêt</translation>
    </message>
    <message>
        <source>Your post is ready. Just hit publish! 🚀</source>
        <translation>Votre post est prêt. Il ne reste qu&apos;à publier ! 🚀</translation>
    </message>
    <message>
        <source>It&apos;s ready! One click and it&apos;s live.</source>
        <translation>C&apos;est prêt ! Un clic et c&apos;est en ligne.</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Scoring your draft…</source>
        <translation>Évaluation de votre brouillon…</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t score this draft.</source>
        <translation>Le coach n&apos;a pas pu évaluer ce brouillon.</translation>
    </message>
    <message>
        <source>Voice match</source>
        <translation>Fidélité à la voix</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Conversational</source>
        <translation>Conversationnel</translation>
    </message>
    <message>
        <source>Funny</source>
        <translation>Drôle</translation>
    </message>
    <message>
        <source>Engaging</source>
        <translation>Engageant</translation>
    </message>
    <message>
        <source>Storyteller</source>
        <translation>Conteur</translation>
    </message>
    <message>
        <source>Inspiring</source>
        <translation>Inspirant</translation>
    </message>
    <message>
        <source>Credible, clear and polished. Insights and expertise.</source>
        <translation>Crédible, clair et soigné. Analyses et expertise.</translation>
    </message>
    <message>
        <source>Like talking to a friend. Warm, simple, human.</source>
        <translation>Comme parler à un ami. Chaleureux, simple, humain.</translation>
    </message>
    <message>
        <source>Witty and playful. Makes people smile, then think.</source>
        <translation>Spirituel et joueur. Fait sourire, puis réfléchir.</translation>
    </message>
    <message>
        <source>Built to spark comments and shares.</source>
        <translation>Conçu pour susciter commentaires et partages.</translation>
    </message>
    <message>
        <source>Personal stories with a lesson at the end.</source>
        <translation>Des histoires personnelles avec une leçon à la fin.</translation>
    </message>
    <message>
        <source>Uplifting and motivating. Moves people to act.</source>
        <translation>Positif et motivant. Pousse à passer à l&apos;action.</translation>
    </message>
    <message>
        <source>Your voice</source>
        <translation>Votre voix</translation>
    </message>
    <message>
        <source>The AI coach judges your drafts against this voice. You can change it for a single draft in the coach panel.</source>
        <translation>Le coach IA évalue vos brouillons selon cette voix. Vous pouvez la changer pour un seul brouillon dans le panneau du coach.</translation>
    </message>
    <message>
        <source>What&apos;s your voice?</source>
        <translation>Quelle est votre voix ?</translation>
    </message>
    <message>
        <source>How do you want to sound on LinkedIn? Your AI coach will judge every draft against this voice, and talk to you in the same tone.</source>
        <translation>Quelle image voulez-vous donner sur LinkedIn ? Votre coach IA évaluera chaque brouillon selon cette voix, et vous parlera sur le même ton.</translation>
    </message>
    <message>
        <source>Voice for this draft</source>
        <translation>Voix pour ce brouillon</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Voice: %@</source>
        <translation>Voix : %@</translation>
    </message>
    <message>
        <source>The coach gives feedback for this voice. Start a new review after changing it.</source>
        <translation>Le coach donne ses retours pour cette voix. Lancez une nouvelle analyse après l&apos;avoir changée.</translation>
    </message>
    <message>
        <source>New review</source>
        <translation>Nouvelle analyse</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Then reply to talk it through. Your draft never leaves this computer.</source>
        <translation>Obtenez des retours honnêtes et précis sur votre accroche, votre structure et votre appel à l&apos;action. Puis répondez pour en discuter. Votre brouillon ne quitte jamais cet ordinateur.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>Why do you say that?</source>
        <translation>Pourquoi dites-vous ça ?</translation>
    </message>
    <message>
        <source>Which fix should I do first?</source>
        <translation>Quelle correction faire en premier ?</translation>
    </message>
    <message>
        <source>What&apos;s the strongest part?</source>
        <translation>Quel est le point le plus fort ?</translation>
    </message>
    <message>
        <source>Reply to your coach…</source>
        <translation>Répondre à votre coach…</translation>
    </message>
    <message>
        <source>The coach discusses and guides. It won&apos;t write your post for you.</source>
        <translation>Le coach discute et guide. Il n&apos;écrira pas votre post à votre place.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Remove translation</source>
        <translation>Supprimer la traduction</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Write in your language, then let the AI coach translate your draft</source>
        <translation>Écrivez dans votre langue, puis laissez le coach IA traduire votre brouillon</translation>
    </message>
    <message>
        <source>Translated by your AI coach, privately on this computer. Read it once before posting so it still sounds like you.</source>
        <translation>Traduit par votre coach IA, en privé sur cet ordinateur. Relisez-le avant de publier pour qu&apos;il vous ressemble toujours.</translation>
    </message>
    <message>
        <source>Translation uses your AI coach. Activate it once and it works offline from then on.</source>
        <translation>La traduction utilise votre coach IA. Activez-le une fois et il fonctionne ensuite hors ligne.</translation>
    </message>
    <message>
        <source>Translate again</source>
        <translation>Traduire à nouveau</translation>
    </message>
    <message>
        <source>Translate: write in your own language and the coach translates your draft.</source>
        <translation>Traduire : écrivez dans votre langue et le coach traduit votre brouillon.</translation>
    </message>
    <message>
        <source>Translate this draft to…</source>
        <translation>Traduire ce brouillon en…</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Write in your language, then translate your draft</source>
        <translation>Écrivez dans votre langue, puis traduisez votre brouillon</translation>
    </message>
    <message>
        <source>Translate to %@</source>
        <translation>Traduire en %@</translation>
    </message>
    <message>
        <source>Your draft</source>
        <translation>Votre brouillon</translation>
    </message>
    <message>
        <source>Translated on this computer. Read it once before posting so it still sounds like you.</source>
        <translation>Traduit sur cet ordinateur. Relisez-le avant de publier pour qu&apos;il vous ressemble toujours.</translation>
    </message>
    <message>
        <source>Save as new draft</source>
        <translation>Enregistrer comme nouveau brouillon</translation>
    </message>
    <message>
        <source>Replace draft</source>
        <translation>Remplacer le brouillon</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduction…</translation>
    </message>
    <message>
        <source>Couldn&apos;t translate this draft. If your system asked to download a language, try again after it finishes.</source>
        <translation>Impossible de traduire ce brouillon. Si votre système a demandé à télécharger une langue, réessayez une fois le téléchargement terminé.</translation>
    </message>
    <message>
        <source>Meet your AI coach (optional)</source>
        <translation>Découvrez votre coach IA (facultatif)</translation>
    </message>
    <message>
        <source>When a draft is ready, the coach reads it and tells you what works, what to fix and how to make your hook stronger.</source>
        <translation>Quand un brouillon est prêt, le coach le lit et vous dit ce qui fonctionne, ce qu&apos;il faut corriger et comment renforcer votre accroche.</translation>
    </message>
    <message>
        <source>**It never writes for you.** The coach only reviews and gives feedback. Every word of your post stays yours.</source>
        <translation>**Il n&apos;écrit jamais à votre place.** Le coach se contente d&apos;analyser et de donner des retours. Chaque mot de votre post reste le vôtre.</translation>
    </message>
    <message>
        <source>**Free and private.** It runs on your computer. Your drafts never leave it.</source>
        <translation>**Gratuit et privé.** Il fonctionne sur votre ordinateur. Vos brouillons n&apos;en sortent jamais.</translation>
    </message>
    <message>
        <source>**Your choice.** Activate it now, later from **AI Coach** in the sidebar, or never. Kestrin works great without it.</source>
        <translation>**À vous de choisir.** Activez-le maintenant, plus tard depuis **Coach IA** dans la barre latérale, ou jamais. Kestrin fonctionne très bien sans lui.</translation>
    </message>
    <message>
        <source>Downloading in the background (%d%%). You can keep going.</source>
        <translation>Téléchargement en arrière-plan (%d %%). Vous pouvez continuer.</translation>
    </message>
    <message>
        <source>Activate now (%@)</source>
        <translation>Activer maintenant (%@)</translation>
    </message>
    <message>
        <source>Not interested? Just tap Next.</source>
        <translation>Pas intéressé ? Cliquez simplement sur Suivant.</translation>
    </message>
    <message>
        <source>Keep your streak alive. One post today.</source>
        <translation>Ne perdez pas votre série. Un post aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>What works</source>
        <translation>Ce qui fonctionne</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Accroche</translation>
    </message>
    <message>
        <source>Clarity &amp; structure</source>
        <translation>Clarté et structure</translation>
    </message>
    <message>
        <source>Length &amp; formatting</source>
        <translation>Longueur et mise en forme</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Appel à l&apos;action</translation>
    </message>
    <message>
        <source>Top 3 fixes</source>
        <translation>3 corrections prioritaires</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>Coach IA</translation>
    </message>
    <message>
        <source>Review my draft</source>
        <translation>Analyser mon brouillon</translation>
    </message>
    <message>
        <source>Review again</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Starting your coach…</source>
        <translation>Démarrage de votre coach…</translation>
    </message>
    <message>
        <source>Reading your draft…</source>
        <translation>Lecture de votre brouillon…</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Your draft never leaves this computer.</source>
        <translation>Obtenez des retours honnêtes et précis sur votre accroche, votre structure et votre appel à l&apos;action. Votre brouillon ne quitte jamais cet ordinateur.</translation>
    </message>
    <message>
        <source>Coach: %@ · running on this computer</source>
        <translation>Coach : %@ · fonctionne sur cet ordinateur</translation>
    </message>
    <message>
        <source>Get feedback before you post</source>
        <translation>Obtenez des retours avant de publier</translation>
    </message>
    <message>
        <source>A free AI coach that reviews your drafts. It runs privately on your computer, so your writing never leaves it.</source>
        <translation>Un coach IA gratuit qui analyse vos brouillons. Il fonctionne en privé sur votre ordinateur : vos textes n&apos;en sortent jamais.</translation>
    </message>
    <message>
        <source>Downloading your coach… %d%%</source>
        <translation>Téléchargement de votre coach… %d %%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your coach is ready</source>
        <translation>Votre coach est prêt</translation>
    </message>
    <message>
        <source>Activate AI coach (%@)</source>
        <translation>Activer le coach IA (%@)</translation>
    </message>
    <message>
        <source>One-time download · free</source>
        <translation>Téléchargement unique · gratuit</translation>
    </message>
    <message>
        <source>Your AI writing coach</source>
        <translation>Votre coach d&apos;écriture IA</translation>
    </message>
    <message>
        <source>Before you publish, the coach reviews your hook, structure, length and call to action, and gives you 3 concrete fixes. It never rewrites your post.</source>
        <translation>Avant la publication, le coach analyse votre accroche, votre structure, la longueur et votre appel à l&apos;action, et vous donne 3 corrections concrètes. Il ne réécrit jamais votre post.</translation>
    </message>
    <message>
        <source>Using the Qwen 3.5 model already installed on this computer (%@).</source>
        <translation>Utilisation du modèle Qwen 3.5 déjà installé sur cet ordinateur (%@).</translation>
    </message>
    <message>
        <source>Model: %@ · stored privately in Kestrin.</source>
        <translation>Modèle : %@ · stocké en privé dans Kestrin.</translation>
    </message>
    <message>
        <source>Review my latest draft</source>
        <translation>Analyser mon dernier brouillon</translation>
    </message>
    <message>
        <source>Remove model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Private: the model runs on your computer. Your drafts are never uploaded.</source>
        <translation>Privé : le modèle fonctionne sur votre ordinateur. Vos brouillons ne sont jamais envoyés en ligne.</translation>
    </message>
    <message>
        <source>Free: no account, no API key, no subscription.</source>
        <translation>Gratuit : pas de compte, pas de clé API, pas d&apos;abonnement.</translation>
    </message>
    <message>
        <source>Works offline once it&apos;s downloaded.</source>
        <translation>Fonctionne hors ligne une fois téléchargé.</translation>
    </message>
    <message>
        <source>Powered by Qwen 3.5, an open model (Apache 2.0).</source>
        <translation>Propulsé par Qwen 3.5, un modèle ouvert (Apache 2.0).</translation>
    </message>
    <message>
        <source>Open-source licenses</source>
        <translation>Licences open source</translation>
    </message>
    <message>
        <source>Get feedback on this draft</source>
        <translation>Obtenir des retours sur ce brouillon</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Your coach is ready. Get feedback on today&apos;s draft before you post.</source>
        <translation>Votre coach est prêt. Obtenez des retours sur le brouillon du jour avant de publier.</translation>
    </message>
    <message>
        <source>Review today&apos;s draft</source>
        <translation>Analyser le brouillon du jour</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>The coach engine didn&apos;t start.</source>
        <translation>Le moteur du coach n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Not enough free disk space. The coach needs about %@.</source>
        <translation>Espace disque insuffisant. Le coach a besoin d&apos;environ %@.</translation>
    </message>
    <message>
        <source>Activate the AI coach first.</source>
        <translation>Activez d&apos;abord le coach IA.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Mode concentration</translation>
    </message>
    <message>
        <source>Play calm music while you write</source>
        <translation>Écouter une musique calme pendant que vous écrivez</translation>
    </message>
    <message>
        <source>Write in focus mode</source>
        <translation>Écrire en mode concentration</translation>
    </message>
    <message>
        <source>Full screen, no distractions, with calm music</source>
        <translation>Plein écran, sans distraction, avec une musique calme</translation>
    </message>
    <message>
        <source>Compose</source>
        <translation>Rédaction</translation>
    </message>
    <message>
        <source>Focus music</source>
        <translation>Musique de concentration</translation>
    </message>
    <message>
        <source>Stop music</source>
        <translation>Arrêter la musique</translation>
    </message>
    <message>
        <source>Exit focus</source>
        <translation>Quitter la concentration</translation>
    </message>
    <message>
        <source>Exit focus (Esc)</source>
        <translation>Quitter la concentration (Esc)</translation>
    </message>
    <message>
        <source>Focus mode (Ctrl+Shift+F)</source>
        <translation>Mode concentration (Ctrl+Shift+F)</translation>
    </message>
    <message>
        <source>Lo-fi Study</source>
        <translation>Lo-fi studieux</translation>
    </message>
    <message>
        <source>Piano Rain</source>
        <translation>Piano sous la pluie</translation>
    </message>
    <message>
        <source>Deep Focus</source>
        <translation>Concentration profonde</translation>
    </message>
    <message>
        <source>Café Jazz</source>
        <translation>Jazz de café</translation>
    </message>
    <message>
        <source>Forest Morning</source>
        <translation>Matin en forêt</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Votre avis</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Envoyer un avis…</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Love it</source>
        <translation>J&apos;adore</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>What would make Kestrin better for you?</source>
        <translation>Qu&apos;est-ce qui rendrait Kestrin meilleur pour vous ?</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>Que s&apos;est-il passé, et à quoi vous attendiez-vous ?</translation>
    </message>
    <message>
        <source>What do you like most about Kestrin?</source>
        <translation>Qu&apos;est-ce que vous aimez le plus dans Kestrin ?</translation>
    </message>
    <message>
        <source>Tell me anything.</source>
        <translation>Dites-moi tout.</translation>
    </message>
    <message>
        <source>Your message is copied, then LinkedIn opens so you can send it to me.</source>
        <translation>Votre message est copié, puis LinkedIn s&apos;ouvre pour que vous puissiez me l&apos;envoyer.</translation>
    </message>
    <message>
        <source>Send on LinkedIn</source>
        <translation>Envoyer sur LinkedIn</translation>
    </message>
    <message>
        <source>Tell me what you think</source>
        <translation>Dites-moi ce que vous en pensez</translation>
    </message>
    <message>
        <source>I&apos;m %@, I made Kestrin, and I read every message. Your ideas decide what comes in the next version.</source>
        <translation>Je suis %@, j&apos;ai créé Kestrin, et je lis chaque message. Vos idées décident de ce qui arrivera dans la prochaine version.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Presque fini</translation>
    </message>
    <message>
        <source>Your message is on the clipboard.</source>
        <translation>Votre message est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>On my LinkedIn profile, click **Message**.</source>
        <translation>Sur mon profil LinkedIn, cliquez sur **Message**.</translation>
    </message>
    <message>
        <source>Paste it with **Ctrl+V** and hit send. Thank you!</source>
        <translation>Collez-le avec **Ctrl+V** et envoyez. Merci !</translation>
    </message>
    <message>
        <source>Don&apos;t see a Message button? Click **Connect**, add a note and paste your message there.</source>
        <translation>Pas de bouton Message ? Cliquez sur **Se connecter**, ajoutez une note et collez-y votre message.</translation>
    </message>
    <message>
        <source>Open LinkedIn again</source>
        <translation>Rouvrir LinkedIn</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Effacer le message</translation>
    </message>
    <message>
        <source>Hi %@! Feedback on Kestrin</source>
        <translation>Bonjour %@ ! Un avis sur Kestrin</translation>
    </message>
    <message>
        <source>Keep your %d-day streak alive. One post today.</source>
        <translation>Ne perdez pas votre série de %d jours. Un post aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>%d of %d · 1 day left</source>
        <translation>%d sur %d · 1 jour restant</translation>
    </message>
    <message>
        <source>%d of %d · %d days left</source>
        <translation>%d sur %d · %d jours restants</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>posts</source>
        <translation>posts</translation>
    </message>
    <message>
        <source>weeks in a row</source>
        <translation>semaines d&apos;affilée</translation>
    </message>
    <message>
        <source>of 2 saved</source>
        <translation>sur 2 en réserve</translation>
    </message>
    <message>
        <source>days publishing</source>
        <translation>jours de publication</translation>
    </message>
    <message>
        <source>days writing</source>
        <translation>jours d&apos;écriture</translation>
    </message>
    <message>
        <source>%d-day streak</source>
        <translation>%d jours d&apos;affilée</translation>
    </message>
    <message>
        <source>Level %d · %@</source>
        <translation>Niveau %d · %@</translation>
    </message>
    <message>
        <source>Today&apos;s goal done</source>
        <translation>Objectif du jour atteint</translation>
    </message>
    <message>
        <source>Today: %@</source>
        <translation>Aujourd&apos;hui : %@</translation>
    </message>
    <message>
        <source>Open Kestrin</source>
        <translation>Ouvrir Kestrin</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nouveau brouillon</translation>
    </message>
    <message>
        <source>Capture Idea</source>
        <translation>Noter une idée</translation>
    </message>
    <message>
        <source>Snooze Bubble 30 min (%d left)</source>
        <translation>Mettre la bulle en pause 30 min (encore %d)</translation>
    </message>
    <message>
        <source>No Snoozes Left Today</source>
        <translation>Plus de pause disponible aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Get update news: follow %@ on LinkedIn</source>
        <translation>Nouveautés : suivez %@ sur LinkedIn</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Visite guidée</translation>
    </message>
    <message>
        <source>Quit Kestrin</source>
        <translation>Quitter Kestrin</translation>
    </message>
    <message>
        <source>Don&apos;t let %d days fall… 🥺</source>
        <translation>Ne laissez pas tomber %d jours… 🥺</translation>
    </message>
    <message>
        <source>Even three lines count. Please?</source>
        <translation>Même trois lignes comptent. S&apos;il vous plaît ?</translation>
    </message>
    <message>
        <source>Last call for today ✈️</source>
        <translation>Dernier appel pour aujourd&apos;hui ✈️</translation>
    </message>
    <message>
        <source>Your %d-day streak is at risk!</source>
        <translation>Votre série de %d jours est en danger !</translation>
    </message>
    <message>
        <source>Tick tock… still time to ship.</source>
        <translation>Tic-tac… il est encore temps de publier.</translation>
    </message>
    <message>
        <source>Quick post before bed?</source>
        <translation>Un petit post avant de dormir ?</translation>
    </message>
    <message>
        <source>Still time to ship today!</source>
        <translation>Encore le temps de publier aujourd&apos;hui !</translation>
    </message>
    <message>
        <source>Tick tock… quick post?</source>
        <translation>Tic-tac… un petit post ?</translation>
    </message>
    <message numerus="yes">
        <source>%d more words. You&apos;ve got this!</source>
        <translation>
            <numerusform>Plus que %d mot. Vous allez y arriver !</numerusform>
            <numerusform>Plus que %d mots. Vous allez y arriver !</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft&apos;s warm. Let&apos;s finish it!</source>
        <translation>Le brouillon est bien entamé. Finissons-le !</translation>
    </message>
    <message>
        <source>So close. Hit publish!</source>
        <translation>Si près du but. Publiez !</translation>
    </message>
    <message>
        <source>Draft&apos;s warm. Ship it!</source>
        <translation>Le brouillon est bien entamé. Publiez-le !</translation>
    </message>
    <message>
        <source>Publish today to hit %d this week!</source>
        <translation>Publiez aujourd&apos;hui pour atteindre %d cette semaine !</translation>
    </message>
    <message>
        <source>Your week needs one more post!</source>
        <translation>Il manque un post à votre semaine !</translation>
    </message>
    <message>
        <source>Ready to ship today&apos;s post?</source>
        <translation>Prêt à publier le post du jour ?</translation>
    </message>
    <message>
        <source>One post. That&apos;s it. Let&apos;s go!</source>
        <translation>Un post. C&apos;est tout. C&apos;est parti !</translation>
    </message>
    <message>
        <source>Got 15 minutes? Let&apos;s write.</source>
        <translation>15 minutes devant vous ? Écrivons.</translation>
    </message>
    <message>
        <source>Just %d words today. Easy!</source>
        <translation>Juste %d mots aujourd&apos;hui. Facile !</translation>
    </message>
    <message>
        <source>Today&apos;s prompt is a good one…</source>
        <translation>Le sujet du jour est bien trouvé…</translation>
    </message>
    <message>
        <source>Got 10 minutes? Let&apos;s write.</source>
        <translation>10 minutes devant vous ? Écrivons.</translation>
    </message>
    <message>
        <source>30 min (%d left)</source>
        <translation>30 min (encore %d)</translation>
    </message>
    <message>
        <source>No snoozes left</source>
        <translation>Plus de pause disponible</translation>
    </message>
    <message>
        <source>+%d XP</source>
        <translation>+%d XP</translation>
    </message>
    <message>
        <source>You earned a streak freeze</source>
        <translation>Vous avez gagné un gel de série</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Shipped! 🚀</source>
        <translation>Publié ! 🚀</translation>
    </message>
    <message>
        <source>Goal done for today!</source>
        <translation>Objectif du jour atteint !</translation>
    </message>
    <message numerus="yes">
        <source>%d words</source>
        <translation>
            <numerusform>%d mot</numerusform>
            <numerusform>%d mots</numerusform>
        </translation>
    </message>
    <message>
        <source>New draft (Ctrl+N)</source>
        <translation>Nouveau brouillon (Ctrl+N)</translation>
    </message>
    <message>
        <source>Level %d</source>
        <translation>Niveau %d</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Série actuelle</translation>
    </message>
    <message>
        <source>%d / %d XP to level %d</source>
        <translation>%d / %d XP pour le niveau %d</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Ideas</source>
        <translation>Idées</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Brouillons</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Publié</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Bon après-midi</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Bonsoir</translation>
    </message>
    <message>
        <source>You shipped today. Enjoy the rest of your day.</source>
        <translation>Vous avez publié aujourd&apos;hui. Profitez du reste de votre journée.</translation>
    </message>
    <message>
        <source>Writing goal done. Nice work.</source>
        <translation>Objectif d&apos;écriture atteint. Bien joué.</translation>
    </message>
    <message numerus="yes">
        <source>Publish today to hit %d posts this week.</source>
        <translation>
            <numerusform>Publiez aujourd&apos;hui pour atteindre %d post cette semaine.</numerusform>
            <numerusform>Publiez aujourd&apos;hui pour atteindre %d posts cette semaine.</numerusform>
        </translation>
    </message>
    <message>
        <source>One post today starts your streak.</source>
        <translation>Un post aujourd&apos;hui lance votre série.</translation>
    </message>
    <message numerus="yes">
        <source>Write %d more words to keep your streak.</source>
        <translation>
            <numerusform>Écrivez encore %d mot pour garder votre série.</numerusform>
            <numerusform>Écrivez encore %d mots pour garder votre série.</numerusform>
        </translation>
    </message>
    <message>
        <source>Continue “%@”</source>
        <translation>Continuer « %@ »</translation>
    </message>
    <message>
        <source>Open your draft</source>
        <translation>Ouvrir votre brouillon</translation>
    </message>
    <message>
        <source>Start today&apos;s post</source>
        <translation>Commencer le post du jour</translation>
    </message>
    <message>
        <source>Today&apos;s goal</source>
        <translation>Objectif du jour</translation>
    </message>
    <message>
        <source>Publish one post</source>
        <translation>Publier un post</translation>
    </message>
    <message>
        <source>Done. See you tomorrow!</source>
        <translation>Terminé. À demain !</translation>
    </message>
    <message>
        <source>Write it, preview it, ship it.</source>
        <translation>Écrivez-le, prévisualisez-le, publiez-le.</translation>
    </message>
    <message>
        <source>Write %d words</source>
        <translation>Écrire %d mots</translation>
    </message>
    <message>
        <source>%d written today</source>
        <translation>%d écrits aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Publish %d× this week</source>
        <translation>Publier %d× cette semaine</translation>
    </message>
    <message>
        <source>Publish today to stay on track</source>
        <translation>Publiez aujourd&apos;hui pour garder le rythme</translation>
    </message>
    <message>
        <source>Today&apos;s prompt</source>
        <translation>Sujet du jour</translation>
    </message>
    <message>
        <source>Another prompt</source>
        <translation>Autre sujet</translation>
    </message>
    <message>
        <source>Write about this</source>
        <translation>Écrire sur ce sujet</translation>
    </message>
    <message>
        <source>Save as idea</source>
        <translation>Enregistrer comme idée</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Streak freezes: they protect your streak if you miss a day. Earn one every 7-day streak.</source>
        <translation>Gels de série : ils protègent votre série si vous manquez un jour. Vous en gagnez un à chaque série de 7 jours.</translation>
    </message>
    <message>
        <source>Idea inbox</source>
        <translation>Boîte à idées</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I anywhere</source>
        <translation>Ctrl+Alt+I partout</translation>
    </message>
    <message>
        <source>Jot an idea and press Return</source>
        <translation>Notez une idée et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>No ideas yet. Capture them the moment they show up.</source>
        <translation>Pas encore d&apos;idées. Notez-les dès qu&apos;elles surgissent.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>New idea…</source>
        <translation>Nouvelle idée…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Start a draft</source>
        <translation>Commencer un brouillon</translation>
    </message>
    <message>
        <source>Your idea inbox is empty</source>
        <translation>Votre boîte à idées est vide</translation>
    </message>
    <message>
        <source>No drafts yet</source>
        <translation>Pas encore de brouillons</translation>
    </message>
    <message>
        <source>Nothing shipped yet</source>
        <translation>Rien de publié pour l&apos;instant</translation>
    </message>
    <message>
        <source>Press Ctrl+Alt+I from any app to capture an idea before it disappears.</source>
        <translation>Appuyez sur Ctrl+Alt+I depuis n&apos;importe quelle app pour noter une idée avant qu&apos;elle ne s&apos;envole.</translation>
    </message>
    <message>
        <source>Every great post starts as a messy draft. Start one now.</source>
        <translation>Tout grand post commence par un brouillon désordonné. Commencez-en un maintenant.</translation>
    </message>
    <message>
        <source>Your first published post will land here. It&apos;s closer than you think.</source>
        <translation>Votre premier post publié apparaîtra ici. C&apos;est plus proche que vous ne le pensez.</translation>
    </message>
    <message>
        <source>Describe the idea…</source>
        <translation>Décrivez l&apos;idée…</translation>
    </message>
    <message>
        <source>Start with a hook. The first line is all most people read.</source>
        <translation>Commencez par une accroche. La première ligne est tout ce que la plupart des gens lisent.</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B): Unicode bold that survives on LinkedIn</source>
        <translation>Gras (Ctrl+B) : gras Unicode qui reste intact sur LinkedIn</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Italique (Ctrl+I)</translation>
    </message>
    <message>
        <source>Bullets (Ctrl+L)</source>
        <translation>Puces (Ctrl+L)</translation>
    </message>
    <message>
        <source>Insert arrow</source>
        <translation>Insérer une flèche</translation>
    </message>
    <message>
        <source>Emoji (Ctrl+;)</source>
        <translation>Emoji (Ctrl+;)</translation>
    </message>
    <message>
        <source>Show preview</source>
        <translation>Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Move back to drafts</source>
        <translation>Remettre dans les brouillons</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idée</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Turn into draft  +10 XP</source>
        <translation>Transformer en brouillon  +10 XP</translation>
    </message>
    <message>
        <source>I posted it already</source>
        <translation>Je l&apos;ai déjà publié</translation>
    </message>
    <message>
        <source>Publish on LinkedIn</source>
        <translation>Publier sur LinkedIn</translation>
    </message>
    <message>
        <source>Shipped %@</source>
        <translation>Publié le %@</translation>
    </message>
    <message>
        <source>Open post</source>
        <translation>Ouvrir le post</translation>
    </message>
    <message>
        <source>Did it go live?</source>
        <translation>Est-il en ligne ?</translation>
    </message>
    <message>
        <source>Your post is on the clipboard and LinkedIn is opening. If the box is empty, press Ctrl+V. Once it&apos;s live, come back and claim your XP.</source>
        <translation>Votre post est dans le presse-papiers et LinkedIn s&apos;ouvre. Si le champ est vide, appuyez sur Ctrl+V. Une fois le post en ligne, revenez récupérer vos XP.</translation>
    </message>
    <message>
        <source>Post link (optional)</source>
        <translation>Lien du post (facultatif)</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Pas encore</translation>
    </message>
    <message>
        <source>It&apos;s live!</source>
        <translation>Il est en ligne !</translation>
    </message>
    <message>
        <source>Meet Kestrin</source>
        <translation>Voici Kestrin</translation>
    </message>
    <message>
        <source>Writing a LinkedIn post isn&apos;t the hard part. Hitting **Publish** is. Kestrin is a notepad, a streak and a little paper plane that won&apos;t let you forget, so you actually show up, day after day.</source>
        <translation>Écrire un post LinkedIn n&apos;est pas le plus difficile. Cliquer sur **Publier**, si. Kestrin est un bloc-notes, une série et un petit avion en papier qui ne vous laisse pas oublier, pour que vous soyez vraiment au rendez-vous, jour après jour.</translation>
    </message>
    <message>
        <source>Ready to make posting a habit? It takes one minute to set up.</source>
        <translation>Prêt à faire de la publication une habitude ? La configuration prend une minute.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Comment ça marche</translation>
    </message>
    <message>
        <source>**Capture** ideas the moment they show up with `Ctrl+Alt+I`, from any app.</source>
        <translation>**Notez** vos idées dès qu&apos;elles surgissent avec `Ctrl+Alt+I`, depuis n&apos;importe quelle app.</translation>
    </message>
    <message>
        <source>**Write** in a calm editor with a live feed preview that shows where “…see more” cuts your hook.</source>
        <translation>**Écrivez** dans un éditeur apaisant, avec un aperçu du fil en direct qui montre où « …voir plus » coupe votre accroche.</translation>
    </message>
    <message>
        <source>**Publish** in one click: Kestrin opens LinkedIn with your post ready to go.</source>
        <translation>**Publiez** en un clic : Kestrin ouvre LinkedIn avec votre post prêt à partir.</translation>
    </message>
    <message>
        <source>**Level up**: earn XP, grow your streak, climb from Paper Plane to In Orbit.</source>
        <translation>**Montez de niveau** : gagnez des XP, faites grandir votre série, passez d&apos;Avion en papier à En orbite.</translation>
    </message>
    <message>
        <source>Pick your pace</source>
        <translation>Choisissez votre rythme</translation>
    </message>
    <message>
        <source>Consistency beats intensity. Choose a goal you can keep for months, not days. You can change it anytime.</source>
        <translation>La régularité bat l&apos;intensité. Choisissez un objectif que vous pouvez tenir des mois, pas des jours. Vous pouvez le modifier à tout moment.</translation>
    </message>
    <message>
        <source>I&apos;ll bug you (nicely)</source>
        <translation>Je vais vous relancer (gentiment)</translation>
    </message>
    <message>
        <source>If today&apos;s goal isn&apos;t done, I&apos;ll float over your screen as a little bubble until it is. Click me to jump straight into your draft.</source>
        <translation>Si l&apos;objectif du jour n&apos;est pas atteint, je flotterai sur votre écran sous forme de petite bulle jusqu&apos;à ce qu&apos;il le soit. Cliquez sur moi pour aller directement à votre brouillon.</translation>
    </message>
    <message>
        <source>Show the bubble</source>
        <translation>Afficher la bulle</translation>
    </message>
    <message>
        <source>Bubble shows up after</source>
        <translation>La bulle apparaît après</translation>
    </message>
    <message>
        <source>Morning post idea</source>
        <translation>Idée de post du matin</translation>
    </message>
    <message>
        <source>Streak-at-risk alert</source>
        <translation>Alerte série en danger</translation>
    </message>
    <message>
        <source>Notifications on</source>
        <translation>Notifications activées</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>Autoriser les notifications</translation>
    </message>
    <message>
        <source>Open Kestrin at login</source>
        <translation>Lancer Kestrin à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Make the preview yours</source>
        <translation>Personnalisez l&apos;aperçu</translation>
    </message>
    <message>
        <source>Your name and headline only power the feed preview, so you see your post the way your network will. Everything stays on this computer.</source>
        <translation>Votre nom et votre titre servent uniquement à l&apos;aperçu du fil, pour que vous voyiez votre post comme votre réseau le verra. Tout reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your headline (e.g. Product designer · Helping teams ship)</source>
        <translation>Votre titre (ex. Designer produit · J&apos;aide les équipes à livrer)</translation>
    </message>
    <message>
        <source>One more thing</source>
        <translation>Une dernière chose</translation>
    </message>
    <message>
        <source>Kestrin is made by **%@**. I love creating cool stuff, and I share everything I build on LinkedIn, including every new version of Kestrin.</source>
        <translation>Kestrin est créé par **%@**. J&apos;adore créer des choses sympas, et je partage tout ce que je construis sur LinkedIn, y compris chaque nouvelle version de Kestrin.</translation>
    </message>
    <message>
        <source>Kestrin gets better every few weeks, and every new version is announced on my LinkedIn first. **Follow me so you know when an update is live.**</source>
        <translation>Kestrin s&apos;améliore toutes les quelques semaines, et chaque nouvelle version est d&apos;abord annoncée sur mon LinkedIn. **Suivez-moi pour savoir quand une mise à jour est disponible.**</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start shipping 🚀</source>
        <translation>À vos posts 🚀</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Créé par %@</translation>
    </message>
    <message>
        <source>FEED PREVIEW</source>
        <translation>APERÇU DU FIL</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>Your post will appear here. Start with a strong first line: it&apos;s all people see before they decide to click.</source>
        <translation>Votre post apparaîtra ici. Commencez par une première ligne forte : c&apos;est tout ce que les gens voient avant de décider de cliquer.</translation>
    </message>
    <message>
        <source>… see more</source>
        <translation>… voir plus</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>J&apos;aime</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commenter</translation>
    </message>
    <message>
        <source>Repost</source>
        <translation>Republier</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>%d / %d characters</source>
        <translation>%d / %d caractères</translation>
    </message>
    <message>
        <source>First %d characters show before “…see more”. Make them count.</source>
        <translation>Les %d premiers caractères s&apos;affichent avant « …voir plus ». Soignez-les.</translation>
    </message>
    <message>
        <source>The whole post fits above the fold.</source>
        <translation>Le post entier s&apos;affiche sans coupure.</translation>
    </message>
    <message numerus="yes">
        <source>Opening line is punchy (%d chars).</source>
        <translation>
            <numerusform>La première ligne est percutante (%d car.).</numerusform>
            <numerusform>La première ligne est percutante (%d car.).</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening line is long (%d chars). Try breaking it up.</source>
        <translation>La première ligne est longue (%d car.). Essayez de la découper.</translation>
    </message>
    <message>
        <source>Saved to your idea inbox · +5 XP</source>
        <translation>Enregistrée dans votre boîte à idées · +5 XP</translation>
    </message>
    <message>
        <source>Capture a post idea…</source>
        <translation>Noter une idée de post…</translation>
    </message>
    <message>
        <source>Return to save · Esc to close</source>
        <translation>Entrée pour enregistrer · Esc pour fermer</translation>
    </message>
    <message>
        <source>Today&apos;s post idea</source>
        <translation>Idée de post du jour</translation>
    </message>
    <message>
        <source>Your %d-day streak is at risk</source>
        <translation>Votre série de %d jours est en danger</translation>
    </message>
    <message>
        <source>Still time to ship today</source>
        <translation>Encore le temps de publier aujourd&apos;hui</translation>
    </message>
    <message>
        <source>One post keeps it alive. Even three honest lines count.</source>
        <translation>Un post suffit à la garder en vie. Même trois lignes sincères comptent.</translation>
    </message>
    <message>
        <source>Write %d words to keep your streak going.</source>
        <translation>Écrivez %d mots pour prolonger votre série.</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Meilleure série</translation>
    </message>
    <message>
        <source>Weekly goal</source>
        <translation>Objectif hebdomadaire</translation>
    </message>
    <message>
        <source>Freezes</source>
        <translation>Gels</translation>
    </message>
    <message>
        <source>%d XP total · %d XP to level %d</source>
        <translation>%d XP au total · %d XP pour le niveau %d</translation>
    </message>
    <message>
        <source>Lv %d</source>
        <translation>Niv. %d</translation>
    </message>
    <message>
        <source>How you earn XP: +1 per 10 words written (up to 60 a day) · +5 per idea · +10 when an idea becomes a draft · +25 for completing your daily goal · +100 for publishing, plus 10 per streak day (up to +100).</source>
        <translation>Comment gagner des XP : +1 par tranche de 10 mots écrits (jusqu&apos;à 60 par jour) · +5 par idée · +10 quand une idée devient un brouillon · +25 pour l&apos;objectif du jour atteint · +100 par publication, plus 10 par jour de série (jusqu&apos;à +100).</translation>
    </message>
    <message>
        <source>Last 16 weeks</source>
        <translation>16 dernières semaines</translation>
    </message>
    <message>
        <source>Wrote</source>
        <translation>Écrit</translation>
    </message>
    <message>
        <source>Freeze used</source>
        <translation>Gel utilisé</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>published %d</source>
        <translation>publiés : %d</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Morning prompt</source>
        <translation>Sujet du matin</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activées</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Show the bubble until I hit my goal</source>
        <translation>Afficher la bulle jusqu&apos;à ce que j&apos;atteigne mon objectif</translation>
    </message>
    <message>
        <source>Bubble appears after</source>
        <translation>La bulle apparaît après</translation>
    </message>
    <message>
        <source>Hide the bubble when sharing my screen</source>
        <translation>Masquer la bulle quand je partage mon écran</translation>
    </message>
    <message>
        <source>Show bubble now</source>
        <translation>Afficher la bulle maintenant</translation>
    </message>
    <message>
        <source>Reset bubble position</source>
        <translation>Réinitialiser la position de la bulle</translation>
    </message>
    <message>
        <source>Bubble</source>
        <translation>Bulle</translation>
    </message>
    <message>
        <source>A paper plane that floats over every app until today&apos;s goal is done. You can snooze it twice a day.</source>
        <translation>Un avion en papier qui flotte au-dessus de toutes les apps jusqu&apos;à ce que l&apos;objectif du jour soit atteint. Vous pouvez le mettre en pause deux fois par jour.</translation>
    </message>
    <message>
        <source>Feed preview</source>
        <translation>Aperçu du fil</translation>
    </message>
    <message>
        <source>Your headline</source>
        <translation>Votre titre</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Show welcome tour</source>
        <translation>Afficher la visite guidée</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Your drafts stay on this computer.</source>
        <translation>Vos brouillons restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Publish every day</source>
        <translation>Publier tous les jours</translation>
    </message>
    <message>
        <source>Hard mode. One post a day keeps the streak alive.</source>
        <translation>Mode difficile. Un post par jour garde la série en vie.</translation>
    </message>
    <message>
        <source>Write daily, publish %d× a week</source>
        <translation>Écrire tous les jours, publier %d× par semaine</translation>
    </message>
    <message>
        <source>Build the habit with a daily word goal, ship on your schedule.</source>
        <translation>Prenez l&apos;habitude avec un objectif de mots quotidien, publiez à votre rythme.</translation>
    </message>
    <message>
        <source>Publish %d× a week</source>
        <translation>Publier %d× par semaine</translation>
    </message>
    <message>
        <source>Daily words</source>
        <translation>Mots par jour</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>MOI</translation>
    </message>
    <message>
        <source>Write %d words daily · publish %d× a week</source>
        <translation>Écrire %d mots par jour · publier %d× par semaine</translation>
    </message>
    <message>
        <source>Empty idea</source>
        <translation>Idée vide</translation>
    </message>
    <message>
        <source>Untitled draft</source>
        <translation>Brouillon sans titre</translation>
    </message>
    <message>
        <source>Follow for new versions →</source>
        <translation>Suivre les nouvelles versions →</translation>
    </message>
    <message>
        <source>Follow %@ on LinkedIn</source>
        <translation>Suivre %@ sur LinkedIn</translation>
    </message>
    <message>
        <source>Want to know when a new version is out? Follow me on LinkedIn. I announce every update there.</source>
        <translation>Vous voulez savoir quand une nouvelle version sort ? Suivez-moi sur LinkedIn. J&apos;y annonce chaque mise à jour.</translation>
    </message>
    <message>
        <source>Follow on LinkedIn</source>
        <translation>Suivre sur LinkedIn</translation>
    </message>
    <message>
        <source>Paper Plane</source>
        <translation>Avion en papier</translation>
    </message>
    <message>
        <source>Glider</source>
        <translation>Planeur</translation>
    </message>
    <message>
        <source>Propeller</source>
        <translation>Avion à hélice</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Supersonic</source>
        <translation>Supersonique</translation>
    </message>
    <message>
        <source>In Orbit</source>
        <translation>En orbite</translation>
    </message>
    <message>
        <source>%d active</source>
        <translation>Actives : %d</translation>
    </message>
    <message>
        <source>A call to action added to the end of your post when you publish: your newsletter, a free download, a follow. Your draft stays exactly as you wrote it. With two or more, Kestrin picks one at random for each post.</source>
        <translation>Un appel à l&apos;action ajouté à la fin de votre post lors de la publication : votre newsletter, un téléchargement gratuit, un abonnement. Votre brouillon reste exactement tel que vous l&apos;avez écrit. Avec deux signatures ou plus, Kestrin en choisit une au hasard pour chaque post.</translation>
    </message>
    <message>
        <source>Add a call to action to the end of every post you publish. It&apos;s never part of your draft.</source>
        <translation>Ajoutez un appel à l&apos;action à la fin de chaque post que vous publiez. Il ne fait jamais partie de votre brouillon.</translation>
    </message>
    <message>
        <source>Add a signature when I publish</source>
        <translation>Ajouter une signature à la publication</translation>
    </message>
    <message>
        <source>Add a signature</source>
        <translation>Ajouter une signature</translation>
    </message>
    <message>
        <source>Added when you publish:</source>
        <translation>Ajoutée à la publication :</translation>
    </message>
    <message>
        <source>Copy with signature</source>
        <translation>Copier avec la signature</translation>
    </message>
    <message>
        <source>Edit signatures…</source>
        <translation>Modifier les signatures…</translation>
    </message>
    <message>
        <source>Follow me</source>
        <translation>Suivez-moi</translation>
    </message>
    <message>
        <source>Free guide</source>
        <translation>Guide gratuit</translation>
    </message>
    <message>
        <source>Includes your signature</source>
        <translation>Inclut votre signature</translation>
    </message>
    <message>
        <source>Name (e.g. Newsletter)</source>
        <translation>Nom (ex. Newsletter)</translation>
    </message>
    <message>
        <source>New signature</source>
        <translation>Nouvelle signature</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>No signature for this post</source>
        <translation>Pas de signature pour ce post</translation>
    </message>
    <message>
        <source>No signature</source>
        <translation>Aucune signature</translation>
    </message>
    <message>
        <source>Pick another at random</source>
        <translation>En choisir une autre au hasard</translation>
    </message>
    <message>
        <source>Sign this post with…</source>
        <translation>Signer ce post avec…</translation>
    </message>
    <message>
        <source>Signature off</source>
        <translation>Signature désactivée</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Signatures</translation>
    </message>
    <message>
        <source>Signed: %@</source>
        <translation>Signé : %@</translation>
    </message>
    <message>
        <source>Start from an example</source>
        <translation>Partir d&apos;un exemple</translation>
    </message>
    <message>
        <source>This post will be published without a signature.</source>
        <translation>Ce post sera publié sans signature.</translation>
    </message>
    <message>
        <source>Untitled signature</source>
        <translation>Signature sans titre</translation>
    </message>
    <message>
        <source>Use this signature</source>
        <translation>Utiliser cette signature</translation>
    </message>
    <message>
        <source>e.g. 📬 Get one idea like this every week: [link]</source>
        <translation>ex. 📬 Recevez une idée comme celle-ci chaque semaine : [lien]</translation>
    </message>
    <message>
        <source>♻️ Repost if this helped someone in your network, and follow me for more.</source>
        <translation>♻️ Republiez si ce post a aidé quelqu&apos;un de votre réseau, et suivez-moi pour en voir plus.</translation>
    </message>
    <message>
        <source>🎁 Want the full playbook? Download my free guide: [link]</source>
        <translation>🎁 Vous voulez la méthode complète ? Téléchargez mon guide gratuit : [lien]</translation>
    </message>
    <message>
        <source>📬 Liked this? I write about this every week in my newsletter. Subscribe here: [link]</source>
        <translation>📬 Ça vous a plu ? J&apos;écris sur ce sujet chaque semaine dans ma newsletter. Abonnez-vous ici : [lien]</translation>
    </message>
    <message>
        <source>Last checked %@</source>
        <translation>Dernière vérification : %@</translation>
    </message>
    <message>
        <source>Kestrin %@ is out</source>
        <translation>Kestrin %@ est disponible</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Cliquez pour mettre à jour</translation>
    </message>
    <message>
        <source>Download and install the new version. Kestrin relaunches by itself.</source>
        <translation>Téléchargez et installez la nouvelle version. Kestrin redémarre tout seul.</translation>
    </message>
    <message>
        <source>Updated to %@</source>
        <translation>Mis à jour vers %@</translation>
    </message>
    <message>
        <source>What&apos;s new →</source>
        <translation>Nouveautés →</translation>
    </message>
    <message>
        <source>What&apos;s new in Kestrin %@</source>
        <translation>Nouveautés de Kestrin %@</translation>
    </message>
    <message>
        <source>Thanks for keeping Kestrin up to date.</source>
        <translation>Merci de garder Kestrin à jour.</translation>
    </message>
    <message>
        <source>Kestrin %@</source>
        <translation>Kestrin %@</translation>
    </message>
    <message>
        <source>Version %@ is ready to install.</source>
        <translation>La version %@ est prête à être installée.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Check for updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Install updates automatically</source>
        <translation>Installer automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Update to Kestrin %@…</source>
        <translation>Mettre à jour vers Kestrin %@…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message numerus="yes">
        <source>%d published posts have no type yet</source>
        <translation>
            <numerusform>%d post publié n&apos;a pas encore de type</numerusform>
            <numerusform>%d posts publiés n&apos;ont pas encore de type</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add a pillar</source>
        <translation>Ajouter un pilier</translation>
    </message>
    <message>
        <source>Add idea</source>
        <translation>Ajouter une idée</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Become a known expert</source>
        <translation>Devenir un expert reconnu</translation>
    </message>
    <message>
        <source>Build my strategy</source>
        <translation>Créer ma stratégie</translation>
    </message>
    <message>
        <source>Build your LinkedIn strategy</source>
        <translation>Créez votre stratégie LinkedIn</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Coaches, consultants, freelancers. People buy from people they know.</source>
        <translation>Coachs, consultants, freelances. On achète à des gens qu&apos;on connaît.</translation>
    </message>
    <message>
        <source>Content pillars</source>
        <translation>Piliers de contenu</translation>
    </message>
    <message>
        <source>Creators. Give generously and turn readers into subscribers.</source>
        <translation>Créateurs. Donnez généreusement et transformez vos lecteurs en abonnés.</translation>
    </message>
    <message>
        <source>Delete pillar</source>
        <translation>Supprimer le pilier</translation>
    </message>
    <message>
        <source>Edit answers</source>
        <translation>Modifier les réponses</translation>
    </message>
    <message>
        <source>Founders and makers. Build trust in the problem you solve before you pitch.</source>
        <translation>Fondateurs et makers. Créez la confiance autour du problème que vous résolvez avant de vendre.</translation>
    </message>
    <message>
        <source>Get hired or promoted</source>
        <translation>Décrocher un poste ou une promotion</translation>
    </message>
    <message>
        <source>Grow an audience or newsletter</source>
        <translation>Développer une audience ou une newsletter</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Make it add up to 100%</source>
        <translation>Le total doit faire 100 %</translation>
    </message>
    <message>
        <source>Mark as not used</source>
        <translation>Marquer comme non utilisée</translation>
    </message>
    <message>
        <source>Mark as used</source>
        <translation>Marquer comme utilisée</translation>
    </message>
    <message>
        <source>More ideas</source>
        <translation>Plus d&apos;idées</translation>
    </message>
    <message>
        <source>Next up: a %@ post.</source>
        <translation>À suivre : un post de type %@.</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Offre</translation>
    </message>
    <message>
        <source>Opinion</source>
        <translation>Opinion</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Pillar</source>
        <translation>Pilier</translation>
    </message>
    <message>
        <source>Post type</source>
        <translation>Type de post</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Preuve</translation>
    </message>
    <message>
        <source>Reset to the recommended mix</source>
        <translation>Revenir au mix recommandé</translation>
    </message>
    <message>
        <source>Results, case studies, wins with numbers</source>
        <translation>Résultats, études de cas, réussites chiffrées</translation>
    </message>
    <message>
        <source>See strategy</source>
        <translation>Voir la stratégie</translation>
    </message>
    <message>
        <source>Sell a product or software</source>
        <translation>Vendre un produit ou un logiciel</translation>
    </message>
    <message>
        <source>Selling software isn&apos;t the same as growing a coaching practice. Tell Kestrin where you want your personal brand to take you, and your coach builds a plan: what to talk about, and how often to share each kind of post.</source>
        <translation>Vendre un logiciel, ce n&apos;est pas la même chose que développer une activité de coaching. Dites à Kestrin où vous voulez que votre marque personnelle vous mène, et votre coach construit un plan : de quoi parler, et à quelle fréquence partager chaque type de post.</translation>
    </message>
    <message>
        <source>Selling software isn&apos;t the same as growing a coaching practice. Tell Kestrin your goal and get a plan: what to post about, and how often.</source>
        <translation>Vendre un logiciel, ce n&apos;est pas la même chose que développer une activité de coaching. Indiquez votre objectif à Kestrin et obtenez un plan : sur quoi publier, et à quelle fréquence.</translation>
    </message>
    <message>
        <source>Show your skills and results so the right people notice you.</source>
        <translation>Montrez vos compétences et vos résultats pour que les bonnes personnes vous remarquent.</translation>
    </message>
    <message>
        <source>Speakers, authors, leaders. Strong ideas and a clear point of view.</source>
        <translation>Conférenciers, auteurs, leaders. Des idées fortes et un point de vue clair.</translation>
    </message>
    <message>
        <source>Stories, lessons, behind the scenes</source>
        <translation>Histoires, leçons, coulisses</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>Suggested by your coach. Click to change.</source>
        <translation>Suggéré par votre coach. Cliquez pour modifier.</translation>
    </message>
    <message>
        <source>Tag this post so Kestrin can track your content mix</source>
        <translation>Étiquetez ce post pour que Kestrin suive votre mix de contenus</translation>
    </message>
    <message>
        <source>Takes and questions that start conversations</source>
        <translation>Prises de position et questions qui lancent la conversation</translation>
    </message>
    <message numerus="yes">
        <source>Target vs. what you published in the last 30 days (%d posts)</source>
        <translation>
            <numerusform>Cible comparée à ce que vous avez publié ces 30 derniers jours (%d post)</numerusform>
            <numerusform>Cible comparée à ce que vous avez publié ces 30 derniers jours (%d posts)</numerusform>
        </translation>
    </message>
    <message>
        <source>Teach something: how-tos, tips, frameworks</source>
        <translation>Transmettez un savoir : tutoriels, astuces, méthodes</translation>
    </message>
    <message>
        <source>Tell your coach a bit more</source>
        <translation>Dites-en un peu plus à votre coach</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t build a strategy. Try again.</source>
        <translation>Le coach n&apos;a pas pu créer de stratégie. Réessayez.</translation>
    </message>
    <message>
        <source>The topics you keep coming back to. Pick an idea and write it in your own words.</source>
        <translation>Les sujets auxquels vous revenez toujours. Choisissez une idée et écrivez-la avec vos propres mots.</translation>
    </message>
    <message>
        <source>Total: %d%%</source>
        <translation>Total : %d %%</translation>
    </message>
    <message>
        <source>Use the mix without AI</source>
        <translation>Utiliser le mix sans IA</translation>
    </message>
    <message>
        <source>What actually happened? Tell it in a few lines.</source>
        <translation>Que s&apos;est-il vraiment passé ? Racontez-le en quelques lignes.</translation>
    </message>
    <message>
        <source>Is there a real number, result or detail you can share?</source>
        <translation>Y a-t-il un vrai chiffre, un résultat ou un détail que vous pouvez partager ?</translation>
    </message>
    <message>
        <source>What do you want readers to think or do after reading?</source>
        <translation>Que voulez-vous que les lecteurs pensent ou fassent après vous avoir lu ?</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t check the draft.</source>
        <translation>Le coach n&apos;a pas pu vérifier le brouillon.</translation>
    </message>
    <message>
        <source>First, your real material</source>
        <translation>D&apos;abord, votre vraie matière</translation>
    </message>
    <message>
        <source>Second Brain only writes from what really happened. Answer in a few words, in any language. Skip what doesn&apos;t apply.</source>
        <translation>Le Second cerveau n&apos;écrit qu&apos;à partir de ce qui s&apos;est vraiment passé. Répondez en quelques mots, dans n&apos;importe quelle langue. Passez ce qui ne s&apos;applique pas.</translation>
    </message>
    <message>
        <source>Thinking of what to ask…</source>
        <translation>Recherche des bonnes questions…</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Checking language, facts and consistency…</source>
        <translation>Vérification de la langue, des faits et de la cohérence…</translation>
    </message>
    <message>
        <source>Checked: one language, only your facts, no contradictions.</source>
        <translation>Vérifié : une seule langue, uniquement vos faits, aucune contradiction.</translation>
    </message>
    <message>
        <source>Checked and fixed:</source>
        <translation>Vérifié et corrigé :</translation>
    </message>
    <message>
        <source>Fill in the [brackets] with your real details before you publish.</source>
        <translation>Remplacez les [crochets] par vos vrais détails avant de publier.</translation>
    </message>
    <message>
        <source>Drafts from the free coach can be rough. Claude or ChatGPT write much closer to your voice.</source>
        <translation>Les brouillons du coach gratuit peuvent être approximatifs. Claude ou ChatGPT écrivent bien plus près de votre voix.</translation>
    </message>
    <message>
        <source>No story, write an opinion post</source>
        <translation>Pas d&apos;histoire : écrire un post d&apos;opinion</translation>
    </message>
    <message>
        <source>Write the draft</source>
        <translation>Rédiger le brouillon</translation>
    </message>
    <message>
        <source>Open the Claude key page</source>
        <translation>Ouvrir la page des clés Claude</translation>
    </message>
    <message>
        <source>Open the OpenAI key page</source>
        <translation>Ouvrir la page des clés OpenAI</translation>
    </message>
    <message>
        <source>and sign in</source>
        <translation>et connectez-vous</translation>
    </message>
    <message>
        <source>Create a key and copy it</source>
        <translation>Créez une clé et copiez-la</translation>
    </message>
    <message>
        <source>Copied it? Paste it here. Kestrin connects by itself.</source>
        <translation>Copiée ? Collez-la ici. Kestrin se connecte tout seul.</translation>
    </message>
    <message>
        <source>Paste it here. Kestrin connects by itself.</source>
        <translation>Collez-la ici. Kestrin se connecte tout seul.</translation>
    </message>
    <message>
        <source>You pay the provider per use, usually a few cents per post. A Claude or ChatGPT subscription doesn&apos;t include this: add a few dollars of API credit once.</source>
        <translation>Vous payez le fournisseur à l&apos;usage, généralement quelques centimes par post. Un abonnement Claude ou ChatGPT ne couvre pas cela : ajoutez une fois quelques dollars de crédit API.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an API key. It should start with %@.</source>
        <translation>Cela ne ressemble pas à une clé API. Elle devrait commencer par %@.</translation>
    </message>
    <message>
        <source>%@ · running on this computer</source>
        <translation>%@ · fonctionne sur cet ordinateur</translation>
    </message>
    <message numerus="yes">
        <source>%d new posts since it last learned</source>
        <translation>
            <numerusform>%d nouveau post depuis le dernier apprentissage</numerusform>
            <numerusform>%d nouveaux posts depuis le dernier apprentissage</numerusform>
        </translation>
    </message>
    <message>
        <source>%d of %d posts</source>
        <translation>%d posts sur %d</translation>
    </message>
    <message>
        <source>Build my Second Brain</source>
        <translation>Créer mon Second cerveau</translation>
    </message>
    <message>
        <source>Build your strategy so drafts also push toward your goal.</source>
        <translation>Créez votre stratégie pour que vos brouillons servent aussi votre objectif.</translation>
    </message>
    <message>
        <source>Choose your coach</source>
        <translation>Choisissez votre coach</translation>
    </message>
    <message>
        <source>Claude declined this request.</source>
        <translation>Claude a refusé cette demande.</translation>
    </message>
    <message>
        <source>Coach: %@</source>
        <translation>Coach : %@</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Draft a post in your voice</source>
        <translation>Rédiger un post avec votre voix</translation>
    </message>
    <message>
        <source>Draft it</source>
        <translation>Rédiger</translation>
    </message>
    <message>
        <source>Drafting in your voice</source>
        <translation>Rédaction avec votre voix</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>Free and private. Runs on this computer.</source>
        <translation>Gratuit et privé. Fonctionne sur cet ordinateur.</translation>
    </message>
    <message>
        <source>From your strategy</source>
        <translation>D&apos;après votre stratégie</translation>
    </message>
    <message>
        <source>Get a Claude API key</source>
        <translation>Obtenir une clé API Claude</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Obtenir une clé API OpenAI</translation>
    </message>
    <message>
        <source>How you build a post</source>
        <translation>Comment vous construisez un post</translation>
    </message>
    <message>
        <source>How you open</source>
        <translation>Comment vous commencez</translation>
    </message>
    <message>
        <source>It learns your voice from the posts you&apos;ve published and connects it with your strategy. Then it drafts posts that sound like you and move you toward your goal.</source>
        <translation>Il apprend votre voix à partir des posts que vous avez publiés et la relie à votre stratégie. Puis il rédige des posts qui vous ressemblent et vous rapprochent de votre objectif.</translation>
    </message>
    <message>
        <source>Learned from %d posts · %@</source>
        <translation>Appris à partir de %d posts · %@</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Open in Compose</source>
        <translation>Ouvrir dans Rédaction</translation>
    </message>
    <message>
        <source>Posts drafted by Second Brain never count: it only learns from what you wrote.</source>
        <translation>Les posts rédigés par le Second cerveau ne comptent jamais : il n&apos;apprend que de ce que vous avez écrit.</translation>
    </message>
    <message>
        <source>Prefer Claude or ChatGPT? Use your own API key</source>
        <translation>Vous préférez Claude ou ChatGPT ? Utilisez votre propre clé API</translation>
    </message>
    <message>
        <source>Publish %d more posts to unlock it. It needs real posts to learn how you write.</source>
        <translation>Publiez encore %d posts pour le débloquer. Il a besoin de vrais posts pour apprendre votre façon d&apos;écrire.</translation>
    </message>
    <message>
        <source>Publish 1 more post to unlock it. It needs real posts to learn how you write.</source>
        <translation>Publiez encore 1 post pour le débloquer. Il a besoin de vrais posts pour apprendre votre façon d&apos;écrire.</translation>
    </message>
    <message>
        <source>Reading your posts…</source>
        <translation>Lecture de vos posts…</translation>
    </message>
    <message>
        <source>Ready to learn your voice</source>
        <translation>Prêt à apprendre votre voix</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <source>Second Brain</source>
        <translation>Second cerveau</translation>
    </message>
    <message>
        <source>Second Brain needs an AI coach</source>
        <translation>Le Second cerveau a besoin d&apos;un coach IA</translation>
    </message>
    <message>
        <source>Second Brain will read your %d published posts and learn how you open, build and end a post, the words you use and what you never do.</source>
        <translation>Le Second cerveau va lire vos %d posts publiés et apprendre comment vous commencez, construisez et terminez un post, les mots que vous utilisez et ce que vous ne faites jamais.</translation>
    </message>
    <message>
        <source>Set up your coach</source>
        <translation>Configurer votre coach</translation>
    </message>
    <message>
        <source>Kestrin coach</source>
        <translation>Coach Kestrin</translation>
    </message>
    <message>
        <source>That API key was rejected. Check it in AI Coach settings.</source>
        <translation>Cette clé API a été refusée. Vérifiez-la dans les paramètres du Coach IA.</translation>
    </message>
    <message>
        <source>The coach couldn&apos;t read your posts. Try again.</source>
        <translation>Le coach n&apos;a pas pu lire vos posts. Réessayez.</translation>
    </message>
    <message>
        <source>The coach didn&apos;t answer. Try again.</source>
        <translation>Le coach n&apos;a pas répondu. Réessayez.</translation>
    </message>
    <message>
        <source>The coach reviews. Second Brain drafts in your voice. You always edit and publish.</source>
        <translation>Le coach analyse. Le Second cerveau rédige avec votre voix. C&apos;est toujours vous qui modifiez et publiez.</translation>
    </message>
    <message>
        <source>The free coach works, but Claude or ChatGPT capture your voice much better.</source>
        <translation>Le coach gratuit fonctionne, mais Claude ou ChatGPT captent bien mieux votre voix.</translation>
    </message>
    <message>
        <source>The provider says you&apos;re over your rate limit or out of credit.</source>
        <translation>Le fournisseur indique que vous avez dépassé votre limite de requêtes ou épuisé votre crédit.</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>This is a first draft. Fill in the [brackets] with your real details and make it yours before you publish.</source>
        <translation>C&apos;est un premier brouillon. Remplacez les [crochets] par vos vrais détails et appropriez-vous-le avant de publier.</translation>
    </message>
    <message>
        <source>This key works, but it has no chat models available.</source>
        <translation>Cette clé fonctionne, mais aucun modèle de chat n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Unlocks at %d published posts</source>
        <translation>Débloqué à %d posts publiés</translation>
    </message>
    <message>
        <source>Update my voice</source>
        <translation>Mettre à jour ma voix</translation>
    </message>
    <message>
        <source>Use the free Kestrin coach, or connect Claude or ChatGPT for the best drafts.</source>
        <translation>Utilisez le coach Kestrin gratuit, ou connectez Claude ou ChatGPT pour de meilleurs brouillons.</translation>
    </message>
    <message>
        <source>What should the post be about?</source>
        <translation>De quoi doit parler le post ?</translation>
    </message>
    <message>
        <source>What you never do</source>
        <translation>Ce que vous ne faites jamais</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Écriture…</translation>
    </message>
    <message>
        <source>Your Anthropic API key. Best writing quality.</source>
        <translation>Votre clé API Anthropic. Meilleure qualité d&apos;écriture.</translation>
    </message>
    <message>
        <source>Your OpenAI API key.</source>
        <translation>Votre clé API OpenAI.</translation>
    </message>
    <message>
        <source>Your Second Brain</source>
        <translation>Votre Second cerveau</translation>
    </message>
    <message>
        <source>Your drafts go to Anthropic with your key, billed to your account. Kestrin never sees them, and the key stays in your system keyring.</source>
        <translation>Vos brouillons sont envoyés à Anthropic avec votre clé et facturés sur votre compte. Kestrin ne les voit jamais, et la clé reste dans le trousseau de votre système.</translation>
    </message>
    <message>
        <source>Your drafts go to OpenAI with your key, billed to your account. Kestrin never sees them, and the key stays in your system keyring.</source>
        <translation>Vos brouillons sont envoyés à OpenAI avec votre clé et facturés sur votre compte. Kestrin ne les voit jamais, et la clé reste dans le trousseau de votre système.</translation>
    </message>
    <message>
        <source>Your words</source>
        <translation>Vos mots</translation>
    </message>
    <message>
        <source>1-day streak</source>
        <translation>1 jour d&apos;affilée</translation>
    </message>
    <message>
        <source>Posted today</source>
        <translation>Publié aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Post today</source>
        <translation>Publier aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%d / %d words</source>
        <translation>%d / %d mots</translation>
    </message>
    <message numerus="yes">
        <source>%d of %d posts this week</source>
        <translation>
            <numerusform>%d sur %d post cette semaine</numerusform>
            <numerusform>%d sur %d posts cette semaine</numerusform>
        </translation>
    </message>
    <message>
        <source>1 scheduled</source>
        <translation>1 programmé</translation>
    </message>
    <message>
        <source>%d scheduled</source>
        <translation>%d programmés</translation>
    </message>
    <message>
        <source>Ready to publish</source>
        <translation>Prêt à publier</translation>
    </message>
    <message>
        <source>Get a head start on tomorrow</source>
        <translation>Prenez de l&apos;avance sur demain</translation>
    </message>
    <message>
        <source>Today&apos;s post</source>
        <translation>Post du jour</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 mot</translation>
    </message>
    <message>
        <source>Continue writing</source>
        <translation>Continuer à écrire</translation>
    </message>
    <message>
        <source>Another idea</source>
        <translation>Autre idée</translation>
    </message>
    <message>
        <source>Want ideas made for your goal?</source>
        <translation>Envie d&apos;idées adaptées à votre objectif ?</translation>
    </message>
    <message>
        <source>Build your LinkedIn strategy and Kestrin suggests what to post next.</source>
        <translation>Créez votre stratégie LinkedIn et Kestrin vous suggère quoi publier ensuite.</translation>
    </message>
    <message>
        <source>Get feedback on today&apos;s draft before you post.</source>
        <translation>Obtenez des retours sur le brouillon du jour avant de publier.</translation>
    </message>
    <message>
        <source>A free AI coach that runs privately on your computer.</source>
        <translation>Un coach IA gratuit qui fonctionne en privé sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Tell Kestrin when it went live, or when it&apos;s scheduled to.</source>
        <translation>Indiquez à Kestrin quand il a été mis en ligne, ou quand il est programmé.</translation>
    </message>
    <message>
        <source>Post details</source>
        <translation>Détails du post</translation>
    </message>
    <message>
        <source>Your post is on the clipboard and LinkedIn is opening. If the box is empty, press Ctrl+V. Then publish it or schedule it on LinkedIn, and tell Kestrin when it goes live.</source>
        <translation>Votre post est dans le presse-papiers et LinkedIn s&apos;ouvre. Si le champ est vide, appuyez sur Ctrl+V. Ensuite, publiez-le ou programmez-le sur LinkedIn, et indiquez à Kestrin quand il est mis en ligne.</translation>
    </message>
    <message>
        <source>Posted now</source>
        <translation>Publié à l&apos;instant</translation>
    </message>
    <message>
        <source>Posted earlier</source>
        <translation>Publié plus tôt</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programmé</translation>
    </message>
    <message>
        <source>Goes live on</source>
        <translation>Mise en ligne le</translation>
    </message>
    <message>
        <source>Went live on</source>
        <translation>Mis en ligne le</translation>
    </message>
    <message>
        <source>Kestrin adds it to your calendar. It counts for your streak on the day it goes live.</source>
        <translation>Kestrin l&apos;ajoute à votre calendrier. Il compte pour votre série le jour de sa mise en ligne.</translation>
    </message>
    <message>
        <source>LinkedIn doesn&apos;t share your posts with other apps, so Kestrin can&apos;t find the link by itself. Paste it if you want to open the post from Kestrin later.</source>
        <translation>LinkedIn ne partage pas vos posts avec d&apos;autres apps, donc Kestrin ne peut pas trouver le lien tout seul. Collez-le si vous voulez ouvrir le post depuis Kestrin plus tard.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>It&apos;s scheduled!</source>
        <translation>C&apos;est programmé !</translation>
    </message>
    <message>
        <source>Scheduled for %@</source>
        <translation>Programmé pour le %@</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>Changer la date</translation>
    </message>
    <message>
        <source>Add link or date</source>
        <translation>Ajouter un lien ou une date</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>Modifier les détails</translation>
    </message>
    <message>
        <source>Scheduled! 🗓️</source>
        <translation>Programmé ! 🗓️</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Streak freeze</source>
        <translation>Gel de série</translation>
    </message>
    <message>
        <source>No posts this day.</source>
        <translation>Aucun post ce jour-là.</translation>
    </message>
    <message>
        <source>Nothing planned yet. Schedule a post on LinkedIn and tell Kestrin when it goes live.</source>
        <translation>Rien de prévu pour l&apos;instant. Programmez un post sur LinkedIn et indiquez à Kestrin quand il sera mis en ligne.</translation>
    </message>
    <message>
        <source>How your strategy works</source>
        <translation>Comment fonctionne votre stratégie</translation>
    </message>
    <message>
        <source>Let your AI coach build it</source>
        <translation>Laissez votre coach IA la créer</translation>
    </message>
    <message>
        <source>You can generate your pillars and ideas later.</source>
        <translation>Vous pourrez générer vos piliers et vos idées plus tard.</translation>
    </message>
    <message>
        <source>Let your AI coach build the rest</source>
        <translation>Laissez votre coach IA créer le reste</translation>
    </message>
    <message>
        <source>Your coach is ready. It writes your positioning, 3–4 content pillars and post ideas for your goal. Pillars you added yourself stay.</source>
        <translation>Votre coach est prêt. Il rédige votre positionnement, 3–4 piliers de contenu et des idées de posts pour votre objectif. Les piliers que vous avez ajoutés vous-même sont conservés.</translation>
    </message>
    <message>
        <source>Build my pillars and ideas</source>
        <translation>Créer mes piliers et mes idées</translation>
    </message>
    <message>
        <source>Pick your goal</source>
        <translation>Choisissez votre objectif</translation>
    </message>
    <message>
        <source>Your goal sets your content mix: how many of your posts tell a personal story, teach something, show proof, share an opinion or make an offer. Selling software needs more proof; growing a coaching practice needs more personal stories.</source>
        <translation>Votre objectif détermine votre mix de contenus : combien de vos posts racontent une histoire personnelle, transmettent un savoir, apportent une preuve, partagent une opinion ou présentent une offre. Vendre un logiciel demande plus de preuves ; développer une activité de coaching, plus d&apos;histoires personnelles.</translation>
    </message>
    <message>
        <source>Your AI coach builds the plan</source>
        <translation>Votre coach IA construit le plan</translation>
    </message>
    <message>
        <source>With the free AI coach, Kestrin writes a one-line positioning, 3–4 content pillars (the topics you keep coming back to) and short post ideas for each one. They&apos;re prompts, not posts: you always write in your own words. No coach yet? You still get the mix and can add your own pillars.</source>
        <translation>Avec le coach IA gratuit, Kestrin rédige un positionnement en une ligne, 3–4 piliers de contenu (les sujets auxquels vous revenez toujours) et de courtes idées de posts pour chacun. Ce sont des pistes, pas des posts : vous écrivez toujours avec vos propres mots. Pas encore de coach ? Vous obtenez quand même le mix et pouvez ajouter vos propres piliers.</translation>
    </message>
    <message>
        <source>Tag each post</source>
        <translation>Étiquetez chaque post</translation>
    </message>
    <message>
        <source>Every draft has a post type button next to its status. Pick the type yourself, or let the coach suggest one when it reviews your draft. Starting from an idea tags it for you.</source>
        <translation>Chaque brouillon a un bouton de type de post à côté de son statut. Choisissez le type vous-même, ou laissez le coach en suggérer un quand il analyse votre brouillon. Partir d&apos;une idée l&apos;étiquette pour vous.</translation>
    </message>
    <message>
        <source>Follow your mix</source>
        <translation>Suivez votre mix</translation>
    </message>
    <message>
        <source>Kestrin compares what you published in the last 30 days with your target. Today shows which kind of post you need next, with an idea to start from.</source>
        <translation>Kestrin compare ce que vous avez publié ces 30 derniers jours avec votre cible. L&apos;écran Aujourd&apos;hui indique quel type de post publier ensuite, avec une idée pour démarrer.</translation>
    </message>
    <message>
        <source>The five kinds of posts</source>
        <translation>Les cinq types de posts</translation>
    </message>
    <message>
        <source>Your goal changed? Edit your answers anytime and build a new plan. Everything stays private on your computer.</source>
        <translation>Votre objectif a changé ? Modifiez vos réponses à tout moment et créez un nouveau plan. Tout reste privé sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Download the free AI coach to get your own strategy</source>
        <translation>Téléchargez le coach IA gratuit pour obtenir votre propre stratégie</translation>
    </message>
    <message>
        <source>Once it&apos;s downloaded, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It&apos;s a one-time download, it&apos;s free, and it runs privately on your computer. It also reviews your drafts before you post.</source>
        <translation>Une fois téléchargé, votre coach rédige votre positionnement, vos piliers de contenu et des idées de posts pour votre objectif en 30 secondes environ. C&apos;est un téléchargement unique, gratuit, et il fonctionne en privé sur votre ordinateur. Il analyse aussi vos brouillons avant publication.</translation>
    </message>
    <message>
        <source>With the free AI coach, Kestrin writes your content pillars and post ideas for you.</source>
        <translation>Avec le coach IA gratuit, Kestrin rédige pour vous vos piliers de contenu et vos idées de posts.</translation>
    </message>
    <message>
        <source>It also builds your LinkedIn strategy: content pillars and post ideas for your goal.</source>
        <translation>Il crée aussi votre stratégie LinkedIn : piliers de contenu et idées de posts pour votre objectif.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>What do you know a lot about?</source>
        <translation>Dans quel domaine en savez-vous beaucoup ?</translation>
    </message>
    <message>
        <source>What do you offer, or want?</source>
        <translation>Que proposez-vous, ou que recherchez-vous ?</translation>
    </message>
    <message>
        <source>What kind of post is this?</source>
        <translation>Quel type de post est-ce ?</translation>
    </message>
    <message>
        <source>What&apos;s your goal on LinkedIn?</source>
        <translation>Quel est votre objectif sur LinkedIn ?</translation>
    </message>
    <message>
        <source>Who do you want to reach?</source>
        <translation>Qui voulez-vous toucher ?</translation>
    </message>
    <message>
        <source>Win clients for my services</source>
        <translation>Gagner des clients pour mes services</translation>
    </message>
    <message>
        <source>You wrote about this</source>
        <translation>Vous avez écrit sur ce sujet</translation>
    </message>
    <message>
        <source>You&apos;re at %d%%, target %d%%.</source>
        <translation>Vous êtes à %d %%, cible %d %%.</translation>
    </message>
    <message>
        <source>Your AI coach writes your pillars and post ideas. Without it, you still get the right content mix for your goal and can add your own pillars.</source>
        <translation>Votre coach IA rédige vos piliers et vos idées de posts. Sans lui, vous obtenez quand même le bon mix de contenus pour votre objectif et pouvez ajouter vos propres piliers.</translation>
    </message>
    <message>
        <source>Your LinkedIn strategy</source>
        <translation>Votre stratégie LinkedIn</translation>
    </message>
    <message>
        <source>Your coach is building your strategy. This takes about 30 seconds…</source>
        <translation>Votre coach crée votre stratégie. Cela prend environ 30 secondes…</translation>
    </message>
    <message>
        <source>Your content mix</source>
        <translation>Votre mix de contenus</translation>
    </message>
    <message>
        <source>Your idea</source>
        <translation>Votre idée</translation>
    </message>
    <message>
        <source>Your product, service or newsletter</source>
        <translation>Votre produit, service ou newsletter</translation>
    </message>
    <message>
        <source>Your strategy</source>
        <translation>Votre stratégie</translation>
    </message>
    <message>
        <source>Your target. Tag your posts to see how you&apos;re doing.</source>
        <translation>Votre cible. Étiquetez vos posts pour voir où vous en êtes.</translation>
    </message>
    <message>
        <source>e.g. A booking app for clinics</source>
        <translation>ex. Une app de réservation pour cliniques</translation>
    </message>
    <message>
        <source>e.g. Founders of small clinics</source>
        <translation>ex. Fondateurs de petites cliniques</translation>
    </message>
    <message>
        <source>e.g. Healthcare, running a small team, product design</source>
        <translation>ex. Santé, gestion d&apos;une petite équipe, design produit</translation>
    </message>
    <message>
        <source>e.g. Lessons from my clients</source>
        <translation>ex. Leçons tirées de mes clients</translation>
    </message>
    <message>
        <source>That key has spaces or line breaks inside. Copy it again from the provider&apos;s page.</source>
        <translation>Cette clé contient des espaces ou des retours à la ligne. Copiez-la à nouveau depuis la page du fournisseur.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the key in your system keyring. Unlock the keyring and try again.</source>
        <translation>Impossible d&apos;enregistrer la clé dans le trousseau de votre système. Déverrouillez le trousseau et réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the key from your system keyring. Unlock the keyring and try again.</source>
        <translation>Impossible de supprimer la clé du trousseau de votre système. Déverrouillez le trousseau et réessayez.</translation>
    </message>
    <message>
        <source>Your post is on the clipboard, but your browser didn&apos;t open. Open LinkedIn, paste it with Ctrl+V and publish or schedule it, then tell Kestrin when it goes live.</source>
        <translation>Votre post est dans le presse-papiers, mais votre navigateur ne s&apos;est pas ouvert. Ouvrez LinkedIn, collez-le avec Ctrl+V, publiez-le ou programmez-le, puis indiquez à Kestrin quand il est mis en ligne.</translation>
    </message>
    <message>
        <source>Opens the download page of the new version in your browser.</source>
        <translation>Ouvre la page de téléchargement de la nouvelle version dans votre navigateur.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Could not check for updates. Kestrin tries again later.</source>
        <translation>Impossible de vérifier les mises à jour. Kestrin réessaiera plus tard.</translation>
    </message>
    <message>
        <source>Kestrin does not install updates by itself on Linux: your package manager or the download page does.</source>
        <translation>Sous Linux, Kestrin n&apos;installe pas ses mises à jour lui-même : votre gestionnaire de paquets ou la page de téléchargement s&apos;en charge.</translation>
    </message>
    <message>
        <source>Get honest, specific feedback on your hook, structure and call to action. Then reply to talk it through.</source>
        <translation>Obtenez des retours honnêtes et précis sur votre accroche, votre structure et votre appel à l&apos;action. Puis répondez pour en discuter.</translation>
    </message>
    <message>
        <source>The answer was too large to read.</source>
        <translation>La réponse était trop volumineuse pour être lue.</translation>
    </message>
    <message>
        <source>Your latest changes can&apos;t be saved.</source>
        <translation>Vos dernières modifications ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t write to %@ (%@). It keeps trying and saves everything as soon as it can. Don&apos;t quit Kestrin until then.</source>
        <translation>Kestrin ne peut pas écrire dans %@ (%@). Il continue d&apos;essayer et enregistre tout dès que possible. Ne quittez pas Kestrin d&apos;ici là.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Your latest changes aren&apos;t saved.</source>
        <translation>Vos dernières modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t write to %@ (%@). If you quit now, the changes since the last save are lost.</source>
        <translation>Kestrin n&apos;a pas pu écrire dans %@ (%@). Si vous quittez maintenant, les modifications depuis le dernier enregistrement seront perdues.</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t read your data file.</source>
        <translation>Kestrin n&apos;a pas pu lire votre fichier de données.</translation>
    </message>
    <message>
        <source>It may be damaged, so Kestrin started with an empty one. Nothing in it was deleted: the old file is kept as %@.</source>
        <translation>Il est peut-être endommagé : Kestrin a donc démarré avec un fichier vide. Rien n&apos;a été supprimé : l&apos;ancien fichier est conservé sous %@.</translation>
    </message>
    <message>
        <source>the data file could not be read nor moved aside</source>
        <translation>le fichier de données n&apos;a pu être ni lu ni mis de côté</translation>
    </message>
    <message>
        <source>the new copy came out short</source>
        <translation>la nouvelle copie est incomplète</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>Kestrin couldn&apos;t make a secure connection to the server.</source>
        <translation>Kestrin n&apos;a pas pu établir une connexion sécurisée avec le serveur.</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t reach the server through your proxy. Check your network settings.</source>
        <translation>Kestrin ne parvient pas à joindre le serveur via votre proxy. Vérifiez vos réglages réseau.</translation>
    </message>
    <message>
        <source>Your browser didn&apos;t open</source>
        <translation>Votre navigateur ne s&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the address. Copy it and open it in your browser.</source>
        <translation>Cet ordinateur n&apos;a pas pu ouvrir l&apos;adresse. Copiez-la et ouvrez-la dans votre navigateur.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>Checking this computer…</source>
        <translation>Vérification de cet ordinateur…</translation>
    </message>
    <message>
        <source>Not available yet: install the free Ollama server on this computer to use it.</source>
        <translation>Pas encore disponible : installez le serveur gratuit Ollama sur cet ordinateur pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Not set up yet: the model is a one-time free download.</source>
        <translation>Pas encore configuré : le modèle est un téléchargement unique et gratuit.</translation>
    </message>
    <message>
        <source>Kestrin can&apos;t reach the server. Check your internet connection.</source>
        <translation>Kestrin ne parvient pas à joindre le serveur. Vérifiez votre connexion internet.</translation>
    </message>
    <message>
        <source>Your goal changed? Edit your answers anytime and build a new plan.</source>
        <translation>Votre objectif a changé ? Modifiez vos réponses à tout moment et créez un nouveau plan.</translation>
    </message>
    <message>
        <source>The coach&apos;s answer couldn&apos;t be read. Try again.</source>
        <translation>Impossible de lire la réponse du coach. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Notifications unavailable</source>
        <translation>Notifications indisponibles</translation>
    </message>
    <message>
        <source>No notification service could show your reminders. Kestrin tries again while a reminder is due.</source>
        <translation>Aucun service de notifications n&apos;a pu afficher vos rappels. Kestrin réessaie tant qu&apos;un rappel est d&apos;actualité.</translation>
    </message>
    <message>
        <source>No sound output. Connect speakers or headphones, then pick a track again.</source>
        <translation>Aucune sortie audio. Branchez des haut-parleurs ou un casque, puis choisissez à nouveau une piste.</translation>
    </message>
    <message>
        <source>Hello! Feedback on Kestrin</source>
        <translation>Bonjour ! Retour sur Kestrin</translation>
    </message>
    <message>
        <source>This copy of Kestrin has no address for feedback. Your message is copied so you can paste it into an email or chat to whoever gave you Kestrin.</source>
        <translation>Cette copie de Kestrin n&apos;a aucune adresse pour les retours. Votre message est copié pour que vous puissiez le coller dans un e-mail ou un chat destiné à la personne qui vous a donné Kestrin.</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copier le message</translation>
    </message>
    <message>
        <source>Your ideas decide what comes in the next version of Kestrin.</source>
        <translation>Vos idées décident de ce qui arrive dans la prochaine version de Kestrin.</translation>
    </message>
    <message>
        <source>Paste it with **Ctrl+V** into an email or chat to whoever gave you Kestrin. Thank you!</source>
        <translation>Collez-le avec **Ctrl+V** dans un e-mail ou un chat destiné à la personne qui vous a donné Kestrin. Merci !</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>les paramètres n&apos;ont pas pu être écrits</translation>
    </message>
    <message>
        <source>The free local coach needs a 64-bit x86 or ARM processor. ChatGPT or Claude with your own API key work on any computer.</source>
        <translation>Le coach local gratuit nécessite un processeur x86 ou ARM 64 bits. ChatGPT ou Claude avec votre propre clé API fonctionnent sur n&apos;importe quel ordinateur.</translation>
    </message>
    <message>
        <source>The free local coach needs the Ollama local model server, which isn&apos;t installed on this computer. Get it with its Linux installer from ollama.com. ChatGPT or Claude with your own API key work without it.</source>
        <translation>Le coach local gratuit a besoin du serveur de modèles local Ollama, qui n&apos;est pas installé sur cet ordinateur. Installez-le avec son programme d&apos;installation pour Linux depuis ollama.com. ChatGPT ou Claude avec votre propre clé API fonctionnent sans lui.</translation>
    </message>
    <message>
        <source>Use ChatGPT or Claude with your own API key, or install the free local model server for the private coach.</source>
        <translation>Utilisez ChatGPT ou Claude avec votre propre clé API, ou installez le serveur de modèles local gratuit pour le coach privé.</translation>
    </message>
    <message>
        <source>This build has no release feed, so Kestrin doesn&apos;t check for updates: they come from your package manager or the download page.</source>
        <translation>Cette version n&apos;a pas de flux de publication, Kestrin ne recherche donc pas de mises à jour : elles viennent de votre gestionnaire de paquets ou de la page de téléchargement.</translation>
    </message>
    <message>
        <source>Linux offers no way to hide a window from screen sharing.</source>
        <translation>Linux ne permet pas de masquer une fenêtre lors du partage d&apos;écran.</translation>
    </message>
    <message>
        <source>The rest of this answer is left out: it was too long to show here.</source>
        <translation>La suite de cette réponse est omise : elle était trop longue pour être affichée ici.</translation>
    </message>
    <message>
        <source>The folder couldn&apos;t be opened</source>
        <translation>Impossible d&apos;ouvrir le dossier</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the folder. Copy its location and open it in your file manager.</source>
        <translation>Cet ordinateur n&apos;a pas pu ouvrir le dossier. Copiez son emplacement et ouvrez-le dans votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Copy location</source>
        <translation>Copier l&apos;emplacement</translation>
    </message>
    <message>
        <source>No notification service answers on this computer.</source>
        <translation>Aucun service de notifications ne répond sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Set up an AI coach to get your own strategy</source>
        <translation>Configurez un coach IA pour obtenir votre propre stratégie</translation>
    </message>
    <message>
        <source>Once it&apos;s set up, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It also reviews your drafts before you post. On this computer, use ChatGPT or Claude with your own API key.</source>
        <translation>Une fois configuré, votre coach rédige votre positionnement, vos piliers de contenu et des idées de posts pour votre objectif en 30 secondes environ. Il relit aussi vos brouillons avant publication. Sur cet ordinateur, utilisez ChatGPT ou Claude avec votre propre clé API.</translation>
    </message>
    <message>
        <source>Once it&apos;s set up, your coach writes your positioning, content pillars and post ideas for your goal in about 30 seconds. It also reviews your drafts before you post. For the free coach, install the local model server named below; or use ChatGPT or Claude with your own API key.</source>
        <translation>Une fois configuré, votre coach rédige votre positionnement, vos piliers de contenu et des idées de posts pour votre objectif en 30 secondes environ. Il relit aussi vos brouillons avant publication. Pour le coach gratuit, installez le serveur de modèles local indiqué ci-dessous ; ou utilisez ChatGPT ou Claude avec votre propre clé API.</translation>
    </message>
</context>
<context>
    <name>Tactics</name>
    <message>
        <source>Hooks</source>
        <translation>Accroches</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Structures</translation>
    </message>
    <message>
        <source>Storytelling</source>
        <translation>Storytelling</translation>
    </message>
    <message>
        <source>Persuasion</source>
        <translation>Persuasion</translation>
    </message>
    <message>
        <source>Endings</source>
        <translation>Conclusions</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Write with this</source>
        <translation>Utiliser cette tactique</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Tactiques</translation>
    </message>
    <message>
        <source>Copywriting tactics: pick a framework to write this post</source>
        <translation>Tactiques de copywriting : choisissez une méthode pour écrire ce post</translation>
    </message>
    <message>
        <source>Copywriting tactics</source>
        <translation>Tactiques de copywriting</translation>
    </message>
    <message>
        <source>Pick a card to structure this post. Each tactic is a proven way to grab attention and keep people reading.</source>
        <translation>Choisissez une carte pour structurer ce post. Chaque tactique est une méthode éprouvée pour capter l&apos;attention et retenir les lecteurs.</translation>
    </message>
    <message>
        <source>Insert outline</source>
        <translation>Insérer le plan</translation>
    </message>
    <message>
        <source>Adds the steps as guide lines you replace with your own words</source>
        <translation>Ajoute les étapes sous forme de lignes guides à remplacer par vos propres mots</translation>
    </message>
    <message>
        <source>Change tactic</source>
        <translation>Changer de tactique</translation>
    </message>
    <message>
        <source>Remove tactic</source>
        <translation>Retirer la tactique</translation>
    </message>
    <message>
        <source>Your AI coach will also tell you how well your draft follows this tactic.</source>
        <translation>Votre coach IA vous dira aussi dans quelle mesure votre brouillon suit cette tactique.</translation>
    </message>
    <message>
        <source>Write with a tactic</source>
        <translation>Écrire avec une tactique</translation>
    </message>
    <message>
        <source>Pick a copywriting framework and follow its steps while you write.</source>
        <translation>Choisissez une méthode de copywriting et suivez ses étapes pendant que vous écrivez.</translation>
    </message>
    <message>
        <source>Browse tactics</source>
        <translation>Parcourir les tactiques</translation>
    </message>
    <message>
        <source>Proven frameworks to hook readers, structure your ideas and end strong. Open a card to learn it, then use it from Compose.</source>
        <translation>Des méthodes éprouvées pour accrocher les lecteurs, structurer vos idées et bien conclure. Ouvrez une carte pour la découvrir, puis utilisez-la depuis Rédaction.</translation>
    </message>
    <message>
        <source>Tactic</source>
        <translation>Tactique</translation>
    </message>
    <message>
        <source>Bold Claim</source>
        <translation>Affirmation choc</translation>
    </message>
    <message>
        <source>Open with a statement people can&apos;t ignore.</source>
        <translation>Commencez par une affirmation impossible à ignorer.</translation>
    </message>
    <message>
        <source>When you have a strong opinion or a surprising insight.</source>
        <translation>Quand vous avez une opinion tranchée ou une idée surprenante.</translation>
    </message>
    <message>
        <source>Most productivity advice makes you slower.</source>
        <translation>La plupart des conseils de productivité vous ralentissent.</translation>
    </message>
    <message>
        <source>Curiosity Gap</source>
        <translation>Écart de curiosité</translation>
    </message>
    <message>
        <source>Hint at something valuable, reveal it later.</source>
        <translation>Laissez entrevoir quelque chose de précieux, révélez-le plus tard.</translation>
    </message>
    <message>
        <source>When the payoff is a lesson, a twist or a result.</source>
        <translation>Quand la récompense est une leçon, un rebondissement ou un résultat.</translation>
    </message>
    <message>
        <source>One question in a job interview changed how I hire forever.</source>
        <translation>Une question en entretien d&apos;embauche a changé pour toujours ma façon de recruter.</translation>
    </message>
    <message>
        <source>Number Hook</source>
        <translation>Accroche chiffrée</translation>
    </message>
    <message>
        <source>A specific number makes people stop scrolling.</source>
        <translation>Un chiffre précis stoppe le scroll.</translation>
    </message>
    <message>
        <source>When you have data, a result or a timeframe.</source>
        <translation>Quand vous avez des données, un résultat ou une durée.</translation>
    </message>
    <message>
        <source>37 rejections. 1 yes. Here&apos;s what changed.</source>
        <translation>37 refus. 1 oui. Voici ce qui a changé.</translation>
    </message>
    <message>
        <source>Contrarian Take</source>
        <translation>Contre-pied</translation>
    </message>
    <message>
        <source>Challenge what everyone in your field repeats.</source>
        <translation>Contestez ce que tout le monde répète dans votre domaine.</translation>
    </message>
    <message>
        <source>When common advice didn&apos;t work for you.</source>
        <translation>Quand un conseil répandu n&apos;a pas marché pour vous.</translation>
    </message>
    <message>
        <source>Everyone says post every day. I posted twice a week and grew faster.</source>
        <translation>Tout le monde dit de publier chaque jour. J&apos;ai publié deux fois par semaine et j&apos;ai grandi plus vite.</translation>
    </message>
    <message>
        <source>AIDA</source>
        <translation>AIDA</translation>
    </message>
    <message>
        <source>Attention, Interest, Desire, Action.</source>
        <translation>Attention, Intérêt, Désir, Action.</translation>
    </message>
    <message>
        <source>When you want readers to take one specific action.</source>
        <translation>Quand vous voulez que les lecteurs fassent une action précise.</translation>
    </message>
    <message>
        <source>Attention: &quot;I almost quit in March.&quot; → Action: &quot;Comment &apos;guide&apos; and I&apos;ll send it.&quot;</source>
        <translation>Attention : « J&apos;ai failli tout arrêter en mars. » → Action : « Commentez “guide” et je vous l&apos;envoie. »</translation>
    </message>
    <message>
        <source>Problem, Agitate, Solve</source>
        <translation>Problème, Agitation, Solution</translation>
    </message>
    <message>
        <source>Name the pain, make it felt, then offer relief.</source>
        <translation>Nommez la douleur, faites-la ressentir, puis apportez le soulagement.</translation>
    </message>
    <message>
        <source>When your reader has a clear problem you can help with.</source>
        <translation>Quand votre lecteur a un problème clair que vous pouvez l&apos;aider à résoudre.</translation>
    </message>
    <message>
        <source>Meetings eat your week. Deep work disappears. Here&apos;s the 1 rule that gave me my mornings back.</source>
        <translation>Les réunions dévorent votre semaine. Le travail de fond disparaît. Voici la règle qui m&apos;a rendu mes matinées.</translation>
    </message>
    <message>
        <source>Before, After, Bridge</source>
        <translation>Avant, Après, Pont</translation>
    </message>
    <message>
        <source>Show the change and how to cross over.</source>
        <translation>Montrez le changement et comment passer de l&apos;un à l&apos;autre.</translation>
    </message>
    <message>
        <source>When you or a client went through a transformation.</source>
        <translation>Quand vous ou un client avez vécu une transformation.</translation>
    </message>
    <message>
        <source>Before: 2 hours writing each post. After: 20 minutes. The bridge: a daily 50-word habit.</source>
        <translation>Avant : 2 heures pour écrire chaque post. Après : 20 minutes. Le pont : une habitude de 50 mots par jour.</translation>
    </message>
    <message>
        <source>Listicle</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Lessons, tips or mistakes in a scannable list.</source>
        <translation>Leçons, astuces ou erreurs dans une liste facile à parcourir.</translation>
    </message>
    <message>
        <source>When you have several small insights on one topic.</source>
        <translation>Quand vous avez plusieurs petites idées sur un même sujet.</translation>
    </message>
    <message>
        <source>5 things I wish I knew in my first year as a manager:</source>
        <translation>5 choses que j&apos;aurais aimé savoir lors de ma première année de manager :</translation>
    </message>
    <message>
        <source>Feature, Advantage, Benefit</source>
        <translation>Caractéristique, Avantage, Bénéfice</translation>
    </message>
    <message>
        <source>Turn what something is into why it matters.</source>
        <translation>Passez de ce qu&apos;est une chose à la raison pour laquelle elle compte.</translation>
    </message>
    <message>
        <source>When you share a product, project or launch.</source>
        <translation>Quand vous présentez un produit, un projet ou un lancement.</translation>
    </message>
    <message>
        <source>It reminds you to post → you never forget → you finally build the habit.</source>
        <translation>Il vous rappelle de publier → vous n&apos;oubliez jamais → vous prenez enfin l&apos;habitude.</translation>
    </message>
    <message>
        <source>Mini Hero&apos;s Journey</source>
        <translation>Mini voyage du héros</translation>
    </message>
    <message>
        <source>Struggle, turning point, lesson.</source>
        <translation>Difficulté, tournant, leçon.</translation>
    </message>
    <message>
        <source>When you overcame something your readers face too.</source>
        <translation>Quand vous avez surmonté quelque chose que vos lecteurs vivent aussi.</translation>
    </message>
    <message>
        <source>I was the quiet one in every meeting. Then a manager asked me one question…</source>
        <translation>J&apos;étais le plus discret de chaque réunion. Puis un manager m&apos;a posé une question…</translation>
    </message>
    <message>
        <source>Star, Story, Solution</source>
        <translation>Personnage, Histoire, Solution</translation>
    </message>
    <message>
        <source>Introduce someone, tell their story, share what worked.</source>
        <translation>Présentez quelqu&apos;un, racontez son histoire, partagez ce qui a marché.</translation>
    </message>
    <message>
        <source>When a client, colleague or friend has a story worth telling.</source>
        <translation>Quand un client, un collègue ou un ami a une histoire qui mérite d&apos;être racontée.</translation>
    </message>
    <message>
        <source>Lena had 3 interviews and 0 offers. Then she changed one thing in her CV.</source>
        <translation>Lena avait passé 3 entretiens et reçu 0 offre. Puis elle a changé une chose dans son CV.</translation>
    </message>
    <message>
        <source>Zoom-in Moment</source>
        <translation>Gros plan</translation>
    </message>
    <message>
        <source>Drop the reader into one vivid scene.</source>
        <translation>Plongez le lecteur dans une scène vivante.</translation>
    </message>
    <message>
        <source>When a single moment says more than a summary.</source>
        <translation>Quand un seul moment en dit plus qu&apos;un résumé.</translation>
    </message>
    <message>
        <source>3:47 a.m. The server was down and my phone wouldn&apos;t stop buzzing.</source>
        <translation>3 h 47. Le serveur était en panne et mon téléphone n&apos;arrêtait pas de vibrer.</translation>
    </message>
    <message>
        <source>Mistake to Lesson</source>
        <translation>De l&apos;erreur à la leçon</translation>
    </message>
    <message>
        <source>Own a mistake and share what it taught you.</source>
        <translation>Assumez une erreur et partagez ce qu&apos;elle vous a appris.</translation>
    </message>
    <message>
        <source>When you got something wrong and learned from it.</source>
        <translation>Quand vous vous êtes trompé et en avez tiré une leçon.</translation>
    </message>
    <message>
        <source>I hired fast to grow fast. It cost us 6 months.</source>
        <translation>J&apos;ai recruté vite pour grandir vite. Ça nous a coûté 6 mois.</translation>
    </message>
    <message>
        <source>Show, Don&apos;t Tell</source>
        <translation>Montrer, pas dire</translation>
    </message>
    <message>
        <source>Replace adjectives with specifics.</source>
        <translation>Remplacez les adjectifs par du concret.</translation>
    </message>
    <message>
        <source>When your draft says &apos;amazing&apos;, &apos;huge&apos; or &apos;hard work&apos;.</source>
        <translation>Quand votre brouillon dit « incroyable », « énorme » ou « travail acharné ».</translation>
    </message>
    <message>
        <source>Not &quot;I worked hard&quot; but &quot;I wrote 200 cold emails in two weeks.&quot;</source>
        <translation>Pas « J&apos;ai travaillé dur » mais « J&apos;ai écrit 200 e-mails de prospection en deux semaines. »</translation>
    </message>
    <message>
        <source>Objection Flip</source>
        <translation>Retourner l&apos;objection</translation>
    </message>
    <message>
        <source>Answer the doubt before readers raise it.</source>
        <translation>Répondez au doute avant que les lecteurs ne le soulèvent.</translation>
    </message>
    <message>
        <source>When readers might think &apos;that won&apos;t work for me&apos;.</source>
        <translation>Quand les lecteurs pourraient penser « ça ne marchera pas pour moi ».</translation>
    </message>
    <message>
        <source>&quot;I don&apos;t have time to post.&quot; Fair. That&apos;s why I write in 10-minute sprints.</source>
        <translation>« Je n&apos;ai pas le temps de publier. » C&apos;est vrai. C&apos;est pour ça que j&apos;écris en sprints de 10 minutes.</translation>
    </message>
    <message>
        <source>Question Close</source>
        <translation>Conclure par une question</translation>
    </message>
    <message>
        <source>End with a question people want to answer.</source>
        <translation>Terminez par une question à laquelle on a envie de répondre.</translation>
    </message>
    <message>
        <source>When you want comments and conversation.</source>
        <translation>Quand vous voulez des commentaires et de la conversation.</translation>
    </message>
    <message>
        <source>What&apos;s one habit that changed your work this year?</source>
        <translation>Quelle habitude a changé votre travail cette année ?</translation>
    </message>
    <message>
        <source>Takeaway Close</source>
        <translation>Phrase à retenir</translation>
    </message>
    <message>
        <source>Leave one memorable line.</source>
        <translation>Laissez une phrase mémorable.</translation>
    </message>
    <message>
        <source>When your post teaches a lesson.</source>
        <translation>Quand votre post enseigne une leçon.</translation>
    </message>
    <message>
        <source>Consistency beats intensity.</source>
        <translation>La régularité bat l&apos;intensité.</translation>
    </message>
    <message>
        <source>Soft CTA</source>
        <translation>Appel à l&apos;action doux</translation>
    </message>
    <message>
        <source>Invite a next step without selling.</source>
        <translation>Proposez une prochaine étape sans vendre.</translation>
    </message>
    <message>
        <source>When you want people to follow, subscribe or try something.</source>
        <translation>Quand vous voulez que les gens vous suivent, s&apos;abonnent ou essaient quelque chose.</translation>
    </message>
    <message>
        <source>I share one writing tip every Tuesday. Follow if that helps.</source>
        <translation>Je partage une astuce d&apos;écriture chaque mardi. Suivez-moi si ça vous aide.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Affirmation</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Preuve</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitation</translation>
    </message>
    <message>
        <source>Tease</source>
        <translation>Amorce</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Révélation</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Takeaway</source>
        <translation>À retenir</translation>
    </message>
    <message>
        <source>Common belief</source>
        <translation>Idée reçue</translation>
    </message>
    <message>
        <source>Your view</source>
        <translation>Votre avis</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Faits</translation>
    </message>
    <message>
        <source>Nuance</source>
        <translation>Nuance</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêt</translation>
    </message>
    <message>
        <source>Desire</source>
        <translation>Désir</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Agitate</source>
        <translation>Agitation</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Promise</source>
        <translation>Promesse</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Wrap-up</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Caractéristique</translation>
    </message>
    <message>
        <source>Advantage</source>
        <translation>Avantage</translation>
    </message>
    <message>
        <source>Benefit</source>
        <translation>Bénéfice</translation>
    </message>
    <message>
        <source>Struggle</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Turning point</source>
        <translation>Tournant</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Repérer</translation>
    </message>
    <message>
        <source>Specify</source>
        <translation>Préciser</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Visualiser</translation>
    </message>
    <message>
        <source>Objection</source>
        <translation>Objection</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Reconnaître</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Recap</source>
        <translation>Récap</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Distill</source>
        <translation>Condenser</translation>
    </message>
    <message>
        <source>Isolate</source>
        <translation>Isoler</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Prochaine étape</translation>
    </message>
    <message>
        <source>What do you believe that most people don&apos;t say out loud?</source>
        <translation>Que pensez-vous que la plupart des gens n&apos;osent pas dire tout haut ?</translation>
    </message>
    <message>
        <source>What experience gives you the right to say it?</source>
        <translation>Quelle expérience vous donne le droit de le dire ?</translation>
    </message>
    <message>
        <source>What example or result backs it up?</source>
        <translation>Quel exemple ou résultat le confirme ?</translation>
    </message>
    <message>
        <source>Ask readers whether they agree.</source>
        <translation>Demandez aux lecteurs s&apos;ils sont d&apos;accord.</translation>
    </message>
    <message>
        <source>What surprising outcome can you hint at without revealing it?</source>
        <translation>Quel résultat surprenant pouvez-vous laisser entrevoir sans le révéler ?</translation>
    </message>
    <message>
        <source>What happened along the way?</source>
        <translation>Que s&apos;est-il passé en chemin ?</translation>
    </message>
    <message>
        <source>What&apos;s the answer or the twist?</source>
        <translation>Quelle est la réponse ou le rebondissement ?</translation>
    </message>
    <message>
        <source>What should the reader take from it?</source>
        <translation>Que doit en retenir le lecteur ?</translation>
    </message>
    <message>
        <source>What specific number sums up your story?</source>
        <translation>Quel chiffre précis résume votre histoire ?</translation>
    </message>
    <message>
        <source>What does that number mean, and why does it matter?</source>
        <translation>Que signifie ce chiffre, et pourquoi est-il important ?</translation>
    </message>
    <message>
        <source>How did you get there?</source>
        <translation>Comment y êtes-vous arrivé ?</translation>
    </message>
    <message>
        <source>What can the reader apply?</source>
        <translation>Qu&apos;est-ce que le lecteur peut appliquer ?</translation>
    </message>
    <message>
        <source>What does everyone in your industry say?</source>
        <translation>Que dit tout le monde dans votre secteur ?</translation>
    </message>
    <message>
        <source>Where do you disagree, and why?</source>
        <translation>Sur quoi n&apos;êtes-vous pas d&apos;accord, et pourquoi ?</translation>
    </message>
    <message>
        <source>What happened when you did the opposite?</source>
        <translation>Que s&apos;est-il passé quand vous avez fait l&apos;inverse ?</translation>
    </message>
    <message>
        <source>When is the common advice still right?</source>
        <translation>Quand le conseil habituel reste-t-il valable ?</translation>
    </message>
    <message>
        <source>What line will stop the scroll?</source>
        <translation>Quelle phrase va stopper le scroll ?</translation>
    </message>
    <message>
        <source>What detail makes them want to know more?</source>
        <translation>Quel détail leur donne envie d&apos;en savoir plus ?</translation>
    </message>
    <message>
        <source>What will their life look like with this?</source>
        <translation>À quoi ressemblera leur vie avec ça ?</translation>
    </message>
    <message>
        <source>What exactly should they do next?</source>
        <translation>Que doivent-ils faire exactement ensuite ?</translation>
    </message>
    <message>
        <source>What frustrates your reader?</source>
        <translation>Qu&apos;est-ce qui frustre votre lecteur ?</translation>
    </message>
    <message>
        <source>What does it cost them if nothing changes?</source>
        <translation>Qu&apos;est-ce que ça lui coûte si rien ne change ?</translation>
    </message>
    <message>
        <source>What worked for you or your clients?</source>
        <translation>Qu&apos;est-ce qui a marché pour vous ou vos clients ?</translation>
    </message>
    <message>
        <source>What was life like before?</source>
        <translation>À quoi ressemblait la vie avant ?</translation>
    </message>
    <message>
        <source>What is it like now?</source>
        <translation>À quoi ressemble-t-elle maintenant ?</translation>
    </message>
    <message>
        <source>What got you from one to the other?</source>
        <translation>Qu&apos;est-ce qui vous a fait passer de l&apos;un à l&apos;autre ?</translation>
    </message>
    <message>
        <source>How many points, and what will the reader gain?</source>
        <translation>Combien de points, et qu&apos;est-ce que le lecteur va y gagner ?</translation>
    </message>
    <message>
        <source>One short line per point, most valuable first.</source>
        <translation>Une ligne courte par point, le plus utile en premier.</translation>
    </message>
    <message>
        <source>Which point matters most to you, and why?</source>
        <translation>Quel point compte le plus pour vous, et pourquoi ?</translation>
    </message>
    <message>
        <source>What is it, or what does it do?</source>
        <translation>Qu&apos;est-ce que c&apos;est, ou à quoi ça sert ?</translation>
    </message>
    <message>
        <source>What does that make better or easier?</source>
        <translation>Qu&apos;est-ce que ça améliore ou facilite ?</translation>
    </message>
    <message>
        <source>How does the reader&apos;s day or work change?</source>
        <translation>Qu&apos;est-ce que ça change dans la journée ou le travail du lecteur ?</translation>
    </message>
    <message>
        <source>Where were you stuck?</source>
        <translation>Où étiez-vous bloqué ?</translation>
    </message>
    <message>
        <source>What moment or decision changed things?</source>
        <translation>Quel moment ou quelle décision a tout changé ?</translation>
    </message>
    <message>
        <source>What happened after?</source>
        <translation>Que s&apos;est-il passé ensuite ?</translation>
    </message>
    <message>
        <source>What would you tell someone in your old shoes?</source>
        <translation>Que diriez-vous à quelqu&apos;un qui est là où vous étiez ?</translation>
    </message>
    <message>
        <source>Who is the person, and what did they want?</source>
        <translation>Qui est cette personne, et que voulait-elle ?</translation>
    </message>
    <message>
        <source>What got in their way?</source>
        <translation>Qu&apos;est-ce qui lui barrait la route ?</translation>
    </message>
    <message>
        <source>What finally worked for them?</source>
        <translation>Qu&apos;est-ce qui a finalement marché pour elle ?</translation>
    </message>
    <message>
        <source>Where were you, and what did you see or hear?</source>
        <translation>Où étiez-vous, et qu&apos;avez-vous vu ou entendu ?</translation>
    </message>
    <message>
        <source>What was at stake in that moment?</source>
        <translation>Quel était l&apos;enjeu à ce moment-là ?</translation>
    </message>
    <message>
        <source>Why does that moment still matter to you?</source>
        <translation>Pourquoi ce moment compte-t-il encore pour vous ?</translation>
    </message>
    <message>
        <source>What did you get wrong?</source>
        <translation>Sur quoi vous êtes-vous trompé ?</translation>
    </message>
    <message>
        <source>What did it cost you?</source>
        <translation>Qu&apos;est-ce que ça vous a coûté ?</translation>
    </message>
    <message>
        <source>What do you do differently now?</source>
        <translation>Que faites-vous différemment maintenant ?</translation>
    </message>
    <message>
        <source>Which vague words are you using?</source>
        <translation>Quels mots vagues utilisez-vous ?</translation>
    </message>
    <message>
        <source>What numbers, names or details prove them?</source>
        <translation>Quels chiffres, noms ou détails les prouvent ?</translation>
    </message>
    <message>
        <source>What would a camera have recorded?</source>
        <translation>Qu&apos;aurait enregistré une caméra ?</translation>
    </message>
    <message>
        <source>What doubt will your reader have?</source>
        <translation>Quel doute votre lecteur aura-t-il ?</translation>
    </message>
    <message>
        <source>Why is that doubt fair?</source>
        <translation>Pourquoi ce doute est-il légitime ?</translation>
    </message>
    <message>
        <source>What shows it can still work?</source>
        <translation>Qu&apos;est-ce qui montre que ça peut quand même marcher ?</translation>
    </message>
    <message>
        <source>What&apos;s the core idea in one line?</source>
        <translation>Quelle est l&apos;idée centrale en une ligne ?</translation>
    </message>
    <message>
        <source>What specific, easy-to-answer question fits it?</source>
        <translation>Quelle question précise, à laquelle on répond facilement, s&apos;y prête ?</translation>
    </message>
    <message>
        <source>If readers remember one sentence, what is it?</source>
        <translation>Si les lecteurs ne retiennent qu&apos;une phrase, laquelle est-ce ?</translation>
    </message>
    <message>
        <source>Put it alone on the last line.</source>
        <translation>Mettez-la seule sur la dernière ligne.</translation>
    </message>
    <message>
        <source>What did the reader just get from your post?</source>
        <translation>Qu&apos;est-ce que le lecteur vient de retirer de votre post ?</translation>
    </message>
    <message>
        <source>What small, optional step can they take?</source>
        <translation>Quelle petite étape facultative peut-il franchir ?</translation>
    </message>
    <message>
        <source>What&apos;s in it for them?</source>
        <translation>Qu&apos;est-ce qu&apos;il y gagne ?</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>A mistake you made early in your career and what it taught you.</source>
        <translation>Une erreur que vous avez faite au début de votre carrière et ce qu&apos;elle vous a appris.</translation>
    </message>
    <message>
        <source>The best piece of advice you ever got at work, and who gave it to you.</source>
        <translation>Le meilleur conseil qu&apos;on vous ait jamais donné au travail, et qui vous l&apos;a donné.</translation>
    </message>
    <message>
        <source>Something you believe about your industry that most people don&apos;t.</source>
        <translation>Une conviction sur votre secteur que la plupart des gens ne partagent pas.</translation>
    </message>
    <message>
        <source>A tool or habit that saves you at least an hour a week.</source>
        <translation>Un outil ou une habitude qui vous fait gagner au moins une heure par semaine.</translation>
    </message>
    <message>
        <source>What you&apos;d tell yourself on the first day of your current job.</source>
        <translation>Ce que vous vous diriez le premier jour de votre poste actuel.</translation>
    </message>
    <message>
        <source>A small win from this week that nobody noticed.</source>
        <translation>Une petite victoire de cette semaine que personne n&apos;a remarquée.</translation>
    </message>
    <message>
        <source>The question you get asked the most, answered properly.</source>
        <translation>La question qu&apos;on vous pose le plus, avec une vraie réponse.</translation>
    </message>
    <message>
        <source>A project that failed, and what you&apos;d do differently.</source>
        <translation>Un projet qui a échoué, et ce que vous feriez différemment.</translation>
    </message>
    <message>
        <source>Three things you learned this month.</source>
        <translation>Trois choses que vous avez apprises ce mois-ci.</translation>
    </message>
    <message>
        <source>A behind-the-scenes look at how you actually work.</source>
        <translation>Les coulisses de votre façon de travailler, pour de vrai.</translation>
    </message>
    <message>
        <source>Someone who helped you grow. Thank them publicly.</source>
        <translation>Quelqu&apos;un qui vous a aidé à grandir. Remerciez-le publiquement.</translation>
    </message>
    <message>
        <source>A myth in your field you want to bust.</source>
        <translation>Un mythe de votre domaine que vous voulez démonter.</translation>
    </message>
    <message>
        <source>The hardest decision you made this year.</source>
        <translation>La décision la plus difficile que vous avez prise cette année.</translation>
    </message>
    <message>
        <source>What you&apos;re building right now, and why.</source>
        <translation>Ce que vous construisez en ce moment, et pourquoi.</translation>
    </message>
    <message>
        <source>A book, podcast or video that changed how you think.</source>
        <translation>Un livre, un podcast ou une vidéo qui a changé votre façon de penser.</translation>
    </message>
    <message>
        <source>Your morning routine, honestly.</source>
        <translation>Votre routine du matin, en toute honnêteté.</translation>
    </message>
    <message>
        <source>A moment you almost quit, and why you didn&apos;t.</source>
        <translation>Un moment où vous avez failli abandonner, et pourquoi vous ne l&apos;avez pas fait.</translation>
    </message>
    <message>
        <source>What a great manager did for you that you still remember.</source>
        <translation>Ce qu&apos;un excellent manager a fait pour vous et dont vous vous souvenez encore.</translation>
    </message>
    <message>
        <source>A trend everyone is excited about that you&apos;re skeptical of.</source>
        <translation>Une tendance qui enthousiasme tout le monde mais qui vous laisse sceptique.</translation>
    </message>
    <message>
        <source>Your process for something you&apos;re good at, step by step.</source>
        <translation>Votre méthode pour quelque chose que vous faites bien, étape par étape.</translation>
    </message>
    <message>
        <source>A number from your work that surprised you.</source>
        <translation>Un chiffre de votre travail qui vous a surpris.</translation>
    </message>
    <message>
        <source>The difference between how your job looks and what it really is.</source>
        <translation>La différence entre l&apos;image de votre métier et ce qu&apos;il est vraiment.</translation>
    </message>
    <message>
        <source>A lesson from outside work (sport, family, travel) that applies at work.</source>
        <translation>Une leçon tirée de votre vie hors travail (sport, famille, voyage) qui s&apos;applique au travail.</translation>
    </message>
    <message>
        <source>What you&apos;d do with an extra hour every day.</source>
        <translation>Ce que vous feriez avec une heure de plus chaque jour.</translation>
    </message>
    <message>
        <source>A conversation that changed your mind.</source>
        <translation>Une conversation qui vous a fait changer d&apos;avis.</translation>
    </message>
    <message>
        <source>How you handle rejection.</source>
        <translation>Comment vous gérez le rejet.</translation>
    </message>
    <message>
        <source>Before and after: something you improved.</source>
        <translation>Avant / après : quelque chose que vous avez amélioré.</translation>
    </message>
    <message>
        <source>A beginner&apos;s question that is actually brilliant.</source>
        <translation>Une question de débutant qui est en fait brillante.</translation>
    </message>
    <message>
        <source>What you wish more people asked you about.</source>
        <translation>Ce sur quoi vous aimeriez qu&apos;on vous interroge plus souvent.</translation>
    </message>
    <message>
        <source>Your unpopular opinion about meetings, email or remote work.</source>
        <translation>Votre opinion impopulaire sur les réunions, les e-mails ou le télétravail.</translation>
    </message>
    <message>
        <source>A skill you&apos;re learning right now, and how it&apos;s going.</source>
        <translation>Une compétence que vous apprenez en ce moment, et où vous en êtes.</translation>
    </message>
    <message>
        <source>The best customer or client story you can share.</source>
        <translation>La plus belle histoire de client que vous pouvez partager.</translation>
    </message>
    <message>
        <source>One thing you stopped doing that made you better.</source>
        <translation>Une chose que vous avez arrêté de faire et qui vous a rendu meilleur.</translation>
    </message>
    <message>
        <source>What success looks like for you this year.</source>
        <translation>À quoi ressemble la réussite pour vous cette année.</translation>
    </message>
    <message>
        <source>A tiny change that had an outsized impact.</source>
        <translation>Un tout petit changement qui a eu un impact démesuré.</translation>
    </message>
    <message>
        <source>The career path you almost took instead.</source>
        <translation>La carrière que vous avez failli choisir à la place.</translation>
    </message>
    <message>
        <source>What you look for when you hire (or would hire).</source>
        <translation>Ce que vous recherchez quand vous recrutez (ou recruteriez).</translation>
    </message>
    <message>
        <source>A framework you use to make decisions.</source>
        <translation>Une méthode que vous utilisez pour prendre des décisions.</translation>
    </message>
    <message>
        <source>Something you got wrong in public, and how you fixed it.</source>
        <translation>Une erreur que vous avez faite en public, et comment vous l&apos;avez réparée.</translation>
    </message>
    <message>
        <source>A prediction for your industry in five years.</source>
        <translation>Une prédiction pour votre secteur d&apos;ici cinq ans.</translation>
    </message>
    <message>
        <source>The most underrated skill in your job.</source>
        <translation>La compétence la plus sous-estimée de votre métier.</translation>
    </message>
    <message>
        <source>A day in your work life, hour by hour.</source>
        <translation>Une journée de travail, heure par heure.</translation>
    </message>
    <message>
        <source>What you learned from a younger colleague.</source>
        <translation>Ce que vous avez appris d&apos;un collègue plus jeune.</translation>
    </message>
    <message>
        <source>Your favorite question to ask in an interview.</source>
        <translation>Votre question préférée à poser en entretien.</translation>
    </message>
    <message>
        <source>How you avoid burnout (or what burnout taught you).</source>
        <translation>Comment vous évitez le burn-out (ou ce que le burn-out vous a appris).</translation>
    </message>
    <message>
        <source>A resource you&apos;d give every newcomer to your field.</source>
        <translation>Une ressource que vous donneriez à chaque nouvel arrivant dans votre domaine.</translation>
    </message>
    <message>
        <source>The story behind your current role.</source>
        <translation>L&apos;histoire derrière votre poste actuel.</translation>
    </message>
    <message>
        <source>Something you&apos;re proud of that isn&apos;t on your résumé.</source>
        <translation>Quelque chose dont vous êtes fier et qui ne figure pas sur votre CV.</translation>
    </message>
    <message>
        <source>A goal you set publicly. Hold yourself accountable.</source>
        <translation>Un objectif que vous vous êtes fixé publiquement. Tenez-vous-y.</translation>
    </message>
    <message>
        <source>The simplest explanation of what you do.</source>
        <translation>L&apos;explication la plus simple de ce que vous faites.</translation>
    </message>
    <message>
        <source>A recent &apos;aha&apos; moment.</source>
        <translation>Un déclic récent.</translation>
    </message>
    <message>
        <source>What you&apos;d change about your industry tomorrow if you could.</source>
        <translation>Ce que vous changeriez demain dans votre secteur si vous le pouviez.</translation>
    </message>
    <message>
        <source>A thank-you post to your team.</source>
        <translation>Un post pour remercier votre équipe.</translation>
    </message>
    <message>
        <source>Three mistakes people make when starting what you do.</source>
        <translation>Trois erreurs que font les gens qui se lancent dans votre métier.</translation>
    </message>
    <message>
        <source>Your take on a headline in your industry this week.</source>
        <translation>Votre avis sur une actualité de votre secteur cette semaine.</translation>
    </message>
    <message>
        <source>A tool you tried and dropped, and why.</source>
        <translation>Un outil que vous avez essayé puis abandonné, et pourquoi.</translation>
    </message>
    <message>
        <source>How you prepare for a big presentation or meeting.</source>
        <translation>Comment vous préparez une grande présentation ou une réunion importante.</translation>
    </message>
    <message>
        <source>Your favorite feedback you ever received.</source>
        <translation>Le meilleur retour que vous ayez jamais reçu.</translation>
    </message>
    <message>
        <source>Something you&apos;re curious about right now.</source>
        <translation>Quelque chose qui vous intrigue en ce moment.</translation>
    </message>
    <message>
        <source>A milestone: what got you here?</source>
        <translation>Une étape clé : qu&apos;est-ce qui vous a mené ici ?</translation>
    </message>
</context>
</TS>
